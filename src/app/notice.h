#pragma once

#include <string>

namespace tarnivel {

// The kinds of message box the main window shows; the values are the platform's own.
enum NoticeFlags : int {
    NoticeOk = 0x00,
    NoticeYesNo = 0x04,
    NoticeQuestion = 0x20,
    NoticeInformation = 0x40,
    NoticeDefaultSecond = 0x100,
};

inline const std::string NoticeNoFiles = "您还没有选择需要转换的文件！";
inline const std::string NoticeConversionDone = "转换已经完成！";
inline const std::string CaptionTellsYou = "Morvath 告诉您";

}  // namespace tarnivel
