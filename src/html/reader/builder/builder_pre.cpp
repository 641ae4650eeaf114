// Preformatted text: PRE blocks and plain-text files, one section per source line with every
// space kept.
#include "html/document/model/block_sections.h"
#include "html/document/model/section_list.h"
#include "html/document/text/preformatted.h"
#include "html/reader/builder/html_parser.h"

namespace tarnivel {
namespace {

constexpr unsigned char CR = 0x0D;
// Pending line text goes into the section once it grows past this.
constexpr std::size_t PendingLimit = 200;

}  // namespace

void THtmlParser::PushFixedPreFont() {
    // A full stack pushes nothing; the end of the block pops all the same, as end tags do.
    if (!fonts_.Push()) return;
    TMyFont& font = fonts_.Top();
    font.face = document_.DefaultFixedFace;
    font.SetRelSize(document_, 10);
    font.Monospace = true;
}

void THtmlParser::StartPreformatted(int level) {
    currentSection_ = std::make_unique<TPreFormated>(level, &linkTarget_, fonts_.Top(), styleFlags_, &document_.Fonts);
    scriptShift_ = ScriptNormal;
}

void THtmlParser::FlushPending(std::string& pending) {
    if (currentSection_) currentSection_->AppendText(pending);
    pending.clear();
}

void THtmlParser::EndPreLine(int level, std::string& pending) {
    FlushPending(pending);
    CloseSection();
    StartPreformatted(level);
}

void THtmlParser::ParsePre(int level) {
    CloseSection();
    PushFixedPreFont();
    StartPreformatted(level);
    std::string pending;
    scanner_.PreMode = true;
    struct PreModeOff {
        TScanner& scanner;
        ~PreModeOff() { scanner.PreMode = false; }
    } preModeOff{scanner_};

    // The loop reads characters, so the line end right after <PRE> gives an empty first line.
    for (;;) {
        const unsigned char c = scanner_.CurChar;
        if (c == EndOfInputByte) break;
        if (c == CR) {
            EndPreLine(level, pending);
            scanner_.NextChar();
        } else if (c == '&') {
            scanner_.NextSymbol();
            pending.append(scanner_.TokenText.View());
        } else if (c == '<' && scanner_.StartsTag()) {
            scanner_.NextSymbol();
            if (!PreTag(level, pending)) break;
        } else {
            // A '<' that starts no tag is text ("b<10") and leads the run.
            scanner_.TakePreformattedRun(pending);
            if (pending.size() > PendingLimit) FlushPending(pending);
        }
    }
    FlushPending(pending);
    CloseSection();
    scanner_.PreMode = false;
    PopFont();
    scanner_.NextSymbol();
}

bool THtmlParser::PreTag(int level, std::string& pending) {
    const THtmlSymbol symbol = scanner_.CurSymbol;
    switch (symbol) {
        case hsP:
        case hsBr:
            // A break at the end of a source line gives one line break, not two.
            EndPreLine(level, pending);
            if (scanner_.CurChar == CR) scanner_.NextChar();
            return true;
        case hsSub:
        case hsSup:
        case hsSubEnd:
        case hsSupEnd:
            return true;
        case hsPreEnd:
        case hsTdEnd:
        case hsThEnd:
            return false;
        case hsImg:
            FlushPending(pending);
            InsertImageTag(level);
            return true;
        case hsA:
            for (const TAttribute& attribute : scanner_.Attributes) {
                if (attribute.Symbol == hsHref) {
                    FlushPending(pending);
                    const TAttribute* target = FindAttribute(scanner_.Attributes, hsTarget);
                    OpenLink(attribute.Text);
                    if (target) linkTarget_.Target = target->Text;
                    currentSection_->StartLinkRun(true, document_, fonts_.Top(), linkTarget_, styleFlags_,
                                                  scriptShift_);
                } else if (attribute.Symbol == hsName) {
                    AddAnchorName(attribute.Text, level);
                }
            }
            return true;
        case hsAEnd:
            FlushPending(pending);
            EndLink();
            return true;
        case hsInput:
        case hsSelect:
        case hsTextArea:
            FlushPending(pending);
            InsertControlTag(level);
            return true;
        case hsMap:
            ParseMapContent();
            return true;
        case hsForm:
            OpenFormTag();
            return true;
        case hsFormEnd:
            openForm_ = nullptr;
            return true;
        case hsScript:
            ParseScript();
            return true;
        case hsFont:
        case hsBaseFont:
            FlushPending(pending);
            if (ParseFont(symbol, true)) ApplyTopFont();
            return true;
        case hsFontEnd:
            PopFont();
            FlushPending(pending);
            ApplyTopFont();
            return true;
        case hsPage:
            FlushPending(pending);
            CloseSection();
            AddToCell(std::make_unique<TPage>());
            StartPreformatted(level);
            return true;
        default:
            if (ChangeStyle(symbol)) {
                FlushPending(pending);
                ApplyTopFont();
            }
            return true;
    }
}

// A text file: as a PRE block at level 0 in which no tag or reference is recognised.
void THtmlParser::ParseTextMode() {
    CloseSection();
    PushFixedPreFont();
    StartPreformatted(0);
    std::string pending;
    scanner_.PreMode = true;
    struct PreModeOff {
        TScanner& scanner;
        ~PreModeOff() { scanner.PreMode = false; }
    } preModeOff{scanner_};
    while (!scanner_.AtEnd()) {
        if (scanner_.CurChar == CR) {
            EndPreLine(0, pending);
            scanner_.NextChar();
        } else {
            // Tags and references are text here: the run stops at them only to go on.
            scanner_.TakePreformattedRun(pending);
            if (pending.size() > PendingLimit) FlushPending(pending);
        }
    }
    FlushPending(pending);
    CloseSection();
    scanner_.PreMode = false;
    PopFont();
    scanner_.NextSymbol();
}

}  // namespace tarnivel
