#pragma once

#include <string_view>

#include <QStringList>

namespace tarnivel {

// The open dialog's filters, each a list of description and pattern pairs separated by '|',
// patterns separated by ';'.
inline constexpr std::string_view InitialOpenFilter = "html files|*.htm;*.html|all files|*.*";
inline constexpr std::string_view TextOpenFilter =
    "网页文件 (*.htm,*.html)|*.htm;*.html|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
inline constexpr std::string_view ImageOpenFilter =
    "图像文件 (*.bmp,*.gif,*.jpg,*.jpeg,*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|All Files (*.*)|*.*";

// The same filter as Qt's file dialog takes it: one "description (patterns)" entry per pair.
// A description that already lists its patterns in parentheses gets them replaced, and "*.*"
// becomes "*", which on this system also matches names without a dot.
QStringList QtNameFilters(std::string_view filter);

}  // namespace tarnivel
