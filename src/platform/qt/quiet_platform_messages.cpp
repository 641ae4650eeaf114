/*
 * Swaps in a handler that discards every Qt log message while the object lives, and puts back the
 * replaced handler when it is destroyed.
 */
#include "platform/qt/quiet_platform_messages.h"

namespace tarnivel {
namespace {

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

QuietPlatformMessages::QuietPlatformMessages() : previous_(qInstallMessageHandler(DropMessage)) {}

QuietPlatformMessages::~QuietPlatformMessages() { qInstallMessageHandler(previous_); }

}  // namespace tarnivel
