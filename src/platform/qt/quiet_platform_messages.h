#pragma once

#include <QtGlobal>

namespace tarnivel {

// While it lives, Qt's own messages (warnings about the session's environment and the like)
// are dropped instead of written to standard error. The previous handler comes back after.
class QuietPlatformMessages {
public:
    QuietPlatformMessages();
    ~QuietPlatformMessages();
    QuietPlatformMessages(const QuietPlatformMessages&) = delete;
    QuietPlatformMessages& operator=(const QuietPlatformMessages&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace tarnivel
