#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnivel {

class TSectionList;

// The width the conversion viewer lays pages out at: its 57 pixels less the scroll bar (16)
// less 20. Text with spaces therefore breaks after nearly every word.
constexpr int ConversionLayoutWidth = 57 - 16 - 20;

// The name of the text file made from an input: its file name up to the first '.', plus ".TXT".
std::string TextFileNameFor(const std::string& inputPath);

// The plain text of a parsed document laid out at `width` on a measuring canvas: the whole
// document selected and extracted, every line ending in CR LF.
std::string ConvertedText(TSectionList& document, int width);

// tarnivel-convert FILE... [-o DIR] [-w PIXELS]: converts every file into DIR (default: the
// current directory), laid out at PIXELS (default ConversionLayoutWidth). A file that cannot be
// read or written is named on `errors` and the batch goes on. Returns the exit status: 0 when
// every file was converted, 1 when one failed, 2 for a wrong command line.
int RunConvert(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tarnivel
