/*
 * Holds the workbench's visible strings as UTF-8 constants, grouped by where they appear:
 * captions, message boxes, status bar, directory dialog, control hints and menu items, plus the
 * file list's filter table. Callers turn them into QString with QString::fromUtf8, as the splash
 * window does. Some texts are parts meant to be joined with other text. The two failure messages
 * end in a space, ready for text to follow.
 */
#pragma once

// The texts the workbench shows, in one place so that window code and tests use the same ones.
namespace tarnivel::texts {

inline constexpr const char* ApplicationTitle = "Quelmar TRV [1.0 Beta]";
inline constexpr const char* SplashCaption = "欢迎使用 Quelmar--汉字内码转换工具";
inline constexpr const char* MainCaption = "Quelmar --- Tarnivel 转换程序 1.0 Beta";
inline constexpr const char* TrayHint = "Tarnivel 1.0";
inline constexpr const char* AboutCaption = "关于本软件";

// Message boxes.
inline constexpr const char* CaptionInformation = "提示信息";
inline constexpr const char* CaptionTellsYou = "Morvath 告诉您";
// Differs from CaptionTellsYou in one character only, the plain rather than the polite form of
// "you".
inline constexpr const char* CaptionTellsYouToo = "Morvath 告诉你";
inline constexpr const char* CaptionAsksYou = "Morvath 询问您";
inline constexpr const char* NotAWebPage = "该文件不是有效的网页文件！";
inline constexpr const char* PreviewFirst = "你需要先开启文件预览功能！";
inline constexpr const char* QuitNow = "是否现在退出本程序？";
// The search question is this start, then a folder name, then SearchQuestionEnd; the end text
// closes the bracket this one opens.
inline constexpr const char* SearchQuestionStart = "是否寻找并添加[";
inline constexpr const char* SearchQuestionEnd = "]目录下的所有网页文件（包含子目录）？";
inline constexpr const char* ScanFinished = "扫描完成！";
inline constexpr const char* Registered =
    "本程序已经成功进行文件注册，你可以在桌面系统中通过对网页文件的级联菜单进行文件转换操作！";
inline constexpr const char* Unregistered = "已经从桌面的级联菜单中删除了本程序的注册！";
inline constexpr const char* RegisterFailed = "文件注册没有成功，无法写入 ";
inline constexpr const char* UnregisterFailed = "无法删除本程序的注册 ";

// Status bar.
inline constexpr const char* TargetFolderPrefix = "目标文件夹 ==> ";
// The output encoding beside it: each page's own, or one for every file.
inline constexpr const char* EncodingPageOwn = "原网页编码";
inline constexpr const char* HintEncoding = "转换后文本文件的编码";
inline constexpr const char* TitlePrefix = " ";

// Directory dialog.
inline constexpr const char* DirectoryDialogCaption = "选择目标文件存放目录";
// The directory dialog has two texts, this title and DirectoryDialogCaption above.
inline constexpr const char* DirectoryDialogTitle = "请选择转换后的文件存放目录";

// Controls.
inline constexpr const char* HintDirectoryList = "选择目录";
inline constexpr const char* HintDriveList = "选择驱动器";
inline constexpr const char* HintFileList = "文件列表";
inline constexpr const char* HintFilterList = "选择文件类型";
inline constexpr const char* HintAddPending = "添加进待转文件列表";
inline constexpr const char* HintConvertAll = "全部转换";
inline constexpr const char* HintRemove = "移出选择的文件";
inline constexpr const char* HintRemoveAll = "全部移出";
inline constexpr const char* HintTarget = "选择目标文件存放地方";
inline constexpr const char* HintLayout = "选择转换后文本的排版方式";
// The two choices offered for the layout of converted text, beside HintLayout.
inline constexpr const char* LayoutLines = "逐行文本";
inline constexpr const char* LayoutReadable = "可读文本";
inline constexpr const char* HintPending = "待转换的文件";
inline constexpr const char* PreviewCaption = "使用文件预览";
inline constexpr const char* HintPreview = "预览选择的文件";
inline constexpr const char* ImagesCaption = "显示图像信息";
inline constexpr const char* HintImages = "显示网页中的图像信息";
inline constexpr const char* HintBrowser = "内置浏览器";
inline constexpr const char* HintRegister = "注册系统";
inline constexpr const char* HintUnregister = "取消注册";
inline constexpr const char* HintAbout = "关于本软件";
inline constexpr const char* HintPreviewPane = "文件内容浏览";
inline constexpr const char* StartCaption = "开始转换";
inline constexpr const char* HintStart = "转换待转文件列表中的文件";
inline constexpr const char* ExitCaption = "退出";
inline constexpr const char* HintExit = "退出本系统";
inline constexpr const char* MenuBrowse = "全屏浏览";
inline constexpr const char* MenuConvertNow = "立刻转换";
inline constexpr const char* MenuAddToList = "加入列表";
inline constexpr const char* MenuAddTree = "选择该目录下所有的网页文件";
// Ends with an open bracket, for the caller to follow with its own text.
inline constexpr const char* BrowserCaptionStart = "内置浏览器 [";
inline constexpr const char* AboutClose = "确定";

// The file list's filters: text and masks, in the order of the filter list.
struct FileFilter {
    // The label shown in the filter list.
    const char* Text;
    // Wildcard patterns separated by semicolons and written in upper case.
    const char* Masks;
};
// Four entries; the last, "*.*", matches every file name.
inline constexpr FileFilter FileFilters[] = {
    {"网页文件", "*.HTM;*.HTML"},
    {"可识别的图像文件", "*.BMP;*.JPG;*.JPEG;*.GIF;*.PNG"},
    {"文本文件", "*.TXT;*.INI"},
    {"所有文件（不推荐选择）", "*.*"},
};

}  // namespace tarnivel::texts
