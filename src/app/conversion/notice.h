#pragma once

#include <string>

namespace tarnivel {

// The kinds of message box the main window shows; the values are the platform's own.
enum NoticeFlags : int {
    NoticeOk = 0x00,
    NoticeYesNo = 0x04,
    NoticeQuestion = 0x20,
    NoticeWarning = 0x30,
    NoticeInformation = 0x40,
    NoticeIconMask = 0xF0,
    NoticeDefaultSecond = 0x100,
};

inline const std::string NoticeNoFiles = "您还没有选择需要转换的文件！";
inline const std::string NoticeConversionDone = "转换已经完成！";
inline const std::string CaptionTellsYou = "Morvath 告诉您";
// Followed by the pages concerned, one a line.
inline const std::string NoticeCharactersLost = "以下网页中有所选编码无法表示的字符，已写成“?”：";
// Ends a list cut short: "……" + this + the number of pages concerned + NoticePagesInAll.
inline const std::string NoticeMorePagesLead = "……共 ";
inline const std::string NoticePagesInAll = " 个网页";

}  // namespace tarnivel
