#include "platform/qt/virtual_keys.h"

#include <array>

#include <Qt>

namespace tarnivel {

namespace {

struct KeyPair {
    int qt;
    int code;
};

// Keys whose numbers differ; letters and digits have the same numbers on both sides.
constexpr std::array<KeyPair, 29> namedKeys = {{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},      {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
    {Qt::Key_Minus, 189},    {Qt::Key_Period, 190},
}};

constexpr int FunctionKeyCode = 112;  // F1
constexpr int FunctionKeys = 24;

}  // namespace

int virtualKeyFor(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FunctionKeys) return FunctionKeyCode + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : namedKeys)
        if (pair.qt == qtKey) return pair.code;
    return 0;
}

int qtKeyFor(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) return virtualKey;
    if (virtualKey >= FunctionKeyCode && virtualKey < FunctionKeyCode + FunctionKeys)
        return Qt::Key_F1 + (virtualKey - FunctionKeyCode);
    // The first pair of a code is the key Qt reports for it (Return rather than Enter).
    for (const KeyPair& pair : namedKeys)
        if (pair.code == virtualKey) return pair.qt;
    return 0;
}

}  // namespace tarnivel
