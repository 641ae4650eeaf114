/*
 * Checks the section structure the page builder makes for lists, tables, forms, images, maps and
 * deep nesting, mostly by comparing Shape of the parsed document with a compact expected string.
 * Helpers find text sections, tables and cell flows in a parsed document so that cell state, table
 * attributes and controls can be read directly. Later tests cover tables that layout drops or that
 * are open when parsing fails, whose anchors must still name live sections, and nesting that stops
 * at the shared limit and still converts at a hundred thousand levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "html/document/forms/form_html_form.h"
#include "html/document/forms/form_list_controls.h"
#include "html/document/forms/form_text_area.h"
#include "html/images/image_obj.h"
#include "html/images/map_item.h"
#include "html/reader/builder/block_nesting.h"
#include "html/reader/scanner/reader_errors.h"
#include "structure_probe.h"
#include "support/fake_document_host.h"

namespace tarnivel::testing {
namespace {

struct ShapeCase {
    const char* name;
    std::string html;
    std::string shape;
};

// Ordered items count on from START or the last VALUE; a negative START counts from 1,
// START=2147483647 repeats that number instead of overflowing, and VALUE=-2 with TYPE=A is
// ignored, so that item is 9 in lower roman.
TEST(BuilderStructures, ListShapes) {
    const ShapeCase cases[] = {
        {"OrderedStartAndType", "<OL START=5 TYPE=a><LI>x<LI>y</OL>", "Oa5@1:x|Oa6@1:y"},
        {"ValueRenumbersAndTheNextCountOn", "<OL TYPE=i><LI>x<LI VALUE=7>y<LI>z<LI VALUE=-2 TYPE=A>w</OL>",
         "Oi1@1:x|Oi7@1:y|Oi8@1:z|Oi9@1:w"},
        {"NegativeStartCountsFromOne", "<OL START=-3><LI>x</OL>", "O11@1:x"},
        {"LargestStartDoesNotOverflow", "<OL START=2147483647><LI>x<LI>y</OL>", "O12147483647@1:x|O12147483647@1:y"},
        {"NestedListThenText", "<UL><LI>a<UL><LI>b</UL>c</UL>", "U1:a|U2:b|T1:c"},
        {"AnyListEndEndsTheList", "<UL><LI>a</OL>b", "U1:a|T0:b"},
        {"DefinitionLevels", "<DL><DT>t<DD>d</DL>", "D0:t|D1:d"},
        {"PlainList", "<UL PLAIN><LI>a</UL>", "u1:a"},
        {"OtherListsHaveBullets", "<DIR><LI>a</DIR><MENU><LI>b</MENU>", "U1:a|U1:b"},
        {"ParagraphAfterItemIsSkipped", "<UL><LI>  <P>a</UL>", "U1:a"},
        {"BlockquoteIndentsItsText", "x<BLOCKQUOTE>q<UL><LI>i</UL></BLOCKQUOTE>r", "T0:x|T1:q|U2:i|T0:r"},
        {"EmptyListEndsAtOnce", "<UL></UL>a", "T0:a"},
        // An item outside any list is no item, but its words start a line.
        {"ItemsOutsideListsStartALine", "a<LI>b<DD>c<DT><LI>d", "T0:a|T0:b|T0:c|T0:d"},
        // A block inside an item starts a line of the item and ends there; the list goes on.
        {"BlocksInAnItemStartALine", "<UL><LI>a<CENTER>b</CENTER><BODY>c</UL>", "U1:a|T1:b|T1:c"},
        {"BlockRightAfterTheMarkerKeepsItsLine", "<UL><LI><DIV>a</DIV><LI>b</UL>", "U1:a|U1:b"},
        {"DivInAnItemOfAListInADiv",
         "<DIV><UL><LI>one<DIV>x</DIV>still<LI>two<LI>three</UL><P>after</DIV>",
         "U1:one|T1:x|T1:still|U1:two|U1:three|P|T0:after"},
        {"DivsInDefinitions", "<DIV><DL><DT>t<DD><DIV>d</DIV><DD>e</DL></DIV>f", "D0:t|D1:d|D1:e|T0:f"},
        // A block opened in an earlier item closed with it: the end tag is the outer block's.
        {"BlockOfAnEarlierItem", "<DIV><UL><LI><DIV>a<LI>b</DIV>c", "U1:a|U1:b|T0:c"},
        {"RuleInList", "<UL><LI>a<HR>b</UL>", "U1:a|R|T1:b"},
        // The end of the block around an open list ends the list and the block alike.
        {"EndOfBlockEndsOpenList", "<CENTER><UL><LI>a</CENTER>b", "U1:a|T0:b"},
        {"TableInItemKeepsTheMarkerLine", "<UL><LI><TABLE><TR><TD>a</TABLE>b</UL>", "U1: |[(T0:a)]|T1:b"},
    };
    // Each case parses separately; its name is streamed with the check so a failure shows which
    // markup it came from.
    for (const ShapeCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(Shape(page.document), c.shape) << c.name;
    }
}

TEST(BuilderStructures, TableShapes) {
    // Text inside a table but outside any cell is moved before the table, and cell tags outside
    // any table add nothing, so a<TD>b</TR>c stays one text run.
    const ShapeCase cases[] = {
        {"RowsWithoutEndTags", "<TABLE><TR><TD>a<TD>b<TR><TD>c</TABLE>", "[(T0:a)(T0:b)/(T0:c)]"},
        {"TextBeforeFirstCellStandsBefore", "x<TABLE>y<TR><TD>a</TABLE>z", "T0:x|T0:y|[(T0:a)]|T0:z"},
        {"TextBetweenCellsStandsBefore", "<TABLE><TR><TD>a</TD>m<TD>b</TABLE>", "T0:m|[(T0:a)(T0:b)]"},
        {"Caption", "<TABLE><CAPTION>c</CAPTION><TR><TD>a</TABLE>", "[{T0:c}(T0:a)]"},
        {"CellWithoutRow", "<TABLE><TD>a</TABLE>", "[(T0:a)]"},
        {"EmptyTable", "<TABLE></TABLE>x", "[]|T0:x"},
        {"NestedTable", "<TABLE><TR><TD>a<TABLE><TR><TD>b</TABLE>c</TABLE>", "[(T0:a|[(T0:b)]|T0:c)]"},
        {"ParagraphAtCellTopMakesNoSpace", "<TABLE><TR><TD> <P>a<P>b</TABLE>", "[(T0:a|P|T0:b)]"},
        {"ListInCellEndsAtNextCell", "<TABLE><TR><TD><UL><LI>a<TD>b</TABLE>", "[(U1:a)(T0:b)]"},
        {"UnclosedTableAtEnd", "<TABLE><TR><TD>a", "[(T0:a)]"},
        {"CellTagsOutsideTablesAreIgnored", "a<TD>b</TR>c", "T0:abc"},
    };
    for (const ShapeCase& c : cases) {
        ParsedPage page(c.html);
        EXPECT_EQ(Shape(page.document), c.shape) << c.name;
    }
}

// Throws rather than returning null so that a case finding no text fails at once.
const TSection& FirstText(const TCell& flow) {
    for (const auto& section : flow.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()); text && !text->TextBytes.empty())
            return *text;
    throw std::runtime_error("no text section");
}

// Matches the section's bytes exactly, not as a substring.
const TSection& SectionHolding(const TCell& flow, std::string_view bytes) {
    for (const auto& section : flow.Sections)
        if (const auto* text = dynamic_cast<const TSection*>(section.get()); text && text->TextBytes == bytes)
            return *text;
    throw std::runtime_error("no such section");
}

const ThtmlTable* FirstTable(const TCell& flow) {
    for (const auto& section : flow.Sections)
        if (const auto* table = dynamic_cast<const ThtmlTable*>(section.get())) return table;
    return nullptr;
}

// Uses at(), so a missing row or column throws instead of reading past the end.
const TCell& CellFlow(const TSectionList& document, std::size_t row, std::size_t column) {
    const ThtmlTable* table = FirstTable(document);
    if (!table) throw std::runtime_error("no table");
    return table->Rows.at(row)->Cells.at(column)->Cell;
}

// Each cell starts from the state the table opened with, not from what an earlier cell left; TH is
// bold and centred by default, row ALIGN applies to TH too, and a cell's own ALIGN wins over the
// row's.
TEST(BuilderStructures, CellsStartFromTheTableState) {
    struct CellCase {
        const char* name;
        std::string cell;  // markup between <TABLE> and </TABLE>
        int column;
        bool bold;
        int align;
    };
    const CellCase cases[] = {
        {"HeaderIsBoldAndCentred", "<TR><TH>h", 0, true, AlignTextCentre},
        {"DataIsPlainAndLeft", "<TR><TD>d", 0, false, AlignTextLeft},
        {"BoldDoesNotLeakIntoNextCell", "<TR><TD><B>x<TD>y", 1, false, AlignTextLeft},
        {"BoldBeforeTableHoldsInCells", "<TR><TD>x", 0, false, AlignTextLeft},
        {"RowAlignmentRulesHeaders", "<TR ALIGN=right><TH>h", 0, true, AlignTextRight},
        {"CellAlignmentWins", "<TR ALIGN=right><TD ALIGN=center>c", 0, false, AlignTextCentre},
        {"ParagraphAtTopAligns", "<TR><TD><P ALIGN=right>p", 0, false, AlignTextRight},
    };
    for (const CellCase& c : cases) {
        ParsedPage page("<TABLE>" + c.cell + "</TABLE>after");
        const TSection& text = FirstText(CellFlow(page.document, 0, static_cast<std::size_t>(c.column)));
        // The first run of the cell's first text section carries the cell's starting font.
        const TFontObj* run = text.FontRuns.RunAtIndex(0);
        ASSERT_NE(run, nullptr) << c.name;
        EXPECT_EQ((run->RunFont().style & fsBold) != 0, c.bold) << c.name;
        EXPECT_EQ(text.TextAlign, c.align) << c.name;
    }
    // After the table the state from before it is back, whatever was left open inside.
    ParsedPage page("<CENTER><TABLE><TR><TD><I><FONT SIZE=7><A HREF=x>x</TABLE>after");
    // The italic, size 7 font and link left open in the cell do not reach the text after the
    // table, and the centring from before the table returns.
    const TFontObj* after = page.RunAt("after");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->RunFont().style & fsItalic, 0);
    EXPECT_EQ(after->RunFont().RelSize, 12);
    EXPECT_TRUE(after->RunLink().Url.empty());
    EXPECT_EQ(SectionHolding(page.document, "after").TextAlign, AlignTextCentre);
}

// BGCOLOR=red is stored as 0x0000FF and #00ff00 as 0x00FF00, both palette-relative; the first cell
// keeps its own VALIGN=bottom while the second takes the row's top.
TEST(BuilderStructures, CaptionPlacementAndTableAttributes) {
    ParsedPage page(
        "<TABLE BORDER=2 CELLPADDING=4 WIDTH=50% BGCOLOR=red ALIGN=right><CAPTION ALIGN=bottom>c"
        "<TR BGCOLOR=#00ff00 VALIGN=top><TD COLSPAN=2 WIDTH=30 VALIGN=bottom>a<TD>b</TABLE>");
    const ThtmlTable* table = FirstTable(page.document);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->CaptionOnTop);
    EXPECT_TRUE(table->HasBorder);
    EXPECT_EQ(table->CellPadding, 5);
    EXPECT_TRUE(table->WidthPercent);
    EXPECT_EQ(table->WidthAttr, 50);
    EXPECT_EQ(table->OwnBackground, 0x0000FFu | PaletteRelative);
    EXPECT_EQ(table->TableAlign, TableAlignRight);
    ASSERT_EQ(table->Rows.size(), 1u);
    EXPECT_EQ(table->Rows[0]->OwnBackground, 0x00FF00u | PaletteRelative);
    ASSERT_EQ(table->Rows[0]->Cells.size(), 2u);
    EXPECT_EQ(table->Rows[0]->Cells[0]->ColSpan, 2);
    EXPECT_EQ(table->Rows[0]->Cells[0]->GivenWidth, 30);
    EXPECT_EQ(table->Rows[0]->Cells[0]->VAlign, VAlignBottom);
    EXPECT_EQ(table->Rows[0]->Cells[1]->VAlign, VAlignTop);
}

TEST(BuilderStructures, SelectOptions) {
    // Option text and value are trimmed; the third OPTION has no text and is left out, and an
    // option without VALUE has no value rather than an empty one.
    ParsedPage page("<SELECT NAME=s><OPTION VALUE=1 SELECTED>One<OPTION>  Two </OPTION>  <OPTION></SELECT>x");
    EXPECT_EQ(Shape(page.document), "T0:\x02x");
    ASSERT_EQ(page.document.AllControls.size(), 1u);
    auto* list = dynamic_cast<TListBoxFormControlObj*>(page.document.AllControls[0]);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Options.size(), 2u);
    EXPECT_EQ(list->Options[0].Text, "One");
    EXPECT_EQ(list->Options[0].Obj.OptionValue, std::optional<std::string>("1"));
    EXPECT_TRUE(list->Options[0].Obj.Selected);
    EXPECT_EQ(list->Options[1].Text, "Two");
    EXPECT_EQ(list->Options[1].Obj.OptionValue, std::nullopt);
    EXPECT_FALSE(list->Options[1].Obj.Selected);

    // A 100 character option text and value are each cut to 80 characters.
    const std::string longText(100, 'w');
    ParsedPage cut("<SELECT><OPTION VALUE=" + longText + ">" + longText + "</SELECT>");
    auto* cutList = dynamic_cast<TListBoxFormControlObj*>(cut.document.AllControls.at(0));
    ASSERT_NE(cutList, nullptr);
    ASSERT_EQ(cutList->Options.size(), 1u);
    EXPECT_EQ(cutList->Options[0].Text, std::string(80, 'w'));
    EXPECT_EQ(cutList->Options[0].Obj.OptionValue, std::string(80, 'w'));
}

TEST(BuilderStructures, TextAreaContentIsRaw) {
    struct AreaCase {
        const char* name;
        std::string html;
        std::vector<std::string> lines;
        std::string after;  // the document's text
    };
    // TEXTAREA content is raw: entities and tags stay as written, line breaks split it into lines
    // with empty lines kept, the end tag matches in any case with a blank before the bracket, and
    // without an end tag the content runs to the page's end.
    const AreaCase cases[] = {
        {"KeptAsWritten", "<TEXTAREA>a  &amp; <b>\nx</TEXTAREA>y", {"a  &amp; <b>", "x"}, "\x02y"},
        {"EndTagInAnyCaseWithSpace", "<TEXTAREA>q</TextArea >y", {"q"}, "\x02y"},
        {"EmptyLinesKept", "<TEXTAREA>\n\nz</TEXTAREA>", {"", "", "z"}, "\x02"},
        {"UnclosedRunsToTheEnd", "<TEXTAREA>a\n<b", {"a", "<b"}, "\x02"},
        {"LongTagIsText", "<TEXTAREA><" + std::string(150, 't') + ">", {"<" + std::string(150, 't') + ">"}, "\x02"},
    };
    for (const AreaCase& c : cases) {
        ParsedPage page(c.html);
        ASSERT_EQ(page.document.AllControls.size(), 1u) << c.name;
        auto* area = dynamic_cast<TTextAreaFormControlObj*>(page.document.AllControls[0]);
        ASSERT_NE(area, nullptr) << c.name;
        EXPECT_EQ(area->InitialLines, c.lines) << c.name;
        EXPECT_EQ(Shape(page.document), "T0:" + c.after) << c.name;
    }
}

// Inputs outside any FORM land in implicit forms, one before the FORM and a new one after it, so
// three forms share the four controls.
TEST(BuilderStructures, FormsCollectTheirControls) {
    ParsedPage page(
        "<INPUT NAME=a><FORM ACTION=go METHOD=post><INPUT TYPE=hidden NAME=h><INPUT TYPE=checkbox NAME=c>"
        "</FORM><INPUT NAME=b>");
    // The hidden input adds no byte to the text, so three visible inputs give three bytes.
    EXPECT_EQ(Shape(page.document), "T0:\x02\x02\x02");
    ASSERT_EQ(page.document.DocumentForms.size(), 3u);
    const ThtmlForm& implicitFirst = *page.document.DocumentForms[0];
    const ThtmlForm& given = *page.document.DocumentForms[1];
    const ThtmlForm& implicitLast = *page.document.DocumentForms[2];
    EXPECT_EQ(implicitFirst.Controls.size(), 1u);
    EXPECT_EQ(given.Action, "go");
    EXPECT_EQ(given.Method, "post");
    ASSERT_EQ(given.Controls.size(), 2u);
    // Of the given form's two controls only the checkbox counts as visible.
    EXPECT_EQ(given.VisibleControlCount, 1);
    EXPECT_EQ(given.Controls[0]->Name, "h");
    ASSERT_EQ(implicitLast.Controls.size(), 1u);
    EXPECT_EQ(implicitLast.Controls[0]->Name, "b");
    EXPECT_EQ(page.document.AllControls.size(), 4u);
}

// IMG and INPUT TYPE=image both become inline images; the submit input is also a document control,
// bound to its image rather than listed among inline controls, and USEMAP=#m gives the map name M.
TEST(BuilderStructures, ImagesAndImageSubmits) {
    ParsedPage page("a<IMG SRC=p.gif WIDTH=100 ALIGN=left USEMAP=#m>b<INPUT TYPE=image SRC=go.gif NAME=g>");
    EXPECT_EQ(Shape(page.document),
              "T0:a\x04"
              "b\x04");
    const auto& text = FirstText(page.document);
    ASSERT_EQ(text.InlineImages().size(), 2u);
    const auto* image = dynamic_cast<const TImageObj*>(text.InlineImages()[0].get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->SourceName, std::optional<std::string>("p.gif"));
    EXPECT_EQ(image->RequestedWidth, 100);
    EXPECT_EQ(image->ClientMapName, "M");
    EXPECT_EQ(image->OwnerCell, &page.document);
    EXPECT_EQ(image->ImageControl(), nullptr);
    ASSERT_EQ(page.document.AllControls.size(), 1u);
    EXPECT_EQ(text.InlineImages()[1]->ImageControl(), page.document.AllControls[0]);
    EXPECT_TRUE(text.InlineControls().empty());
}

TEST(BuilderStructures, PreformattedTextTakesImagesControlsAndMaps) {
    // Inside PRE the line break splits the text into two preformatted sections; the image and
    // select stay inline and the MAP text is dropped while the map is registered.
    ParsedPage page("<PRE>a <IMG SRC=x>b<SELECT><OPTION>o</SELECT>c<MAP NAME=m>t</MAP>d\ne</PRE>");
    EXPECT_EQ(Shape(page.document),
              "F:a \x04"
              "b\x02"
              "cd|F:e");
    EXPECT_EQ(page.document.AllControls.size(), 1u);
    EXPECT_EQ(page.document.ImageMaps.size(), 1u);
}

TEST(BuilderStructures, MapsHoldAreasAndNoText) {
    // Text inside MAP, styled or not, is dropped; a map is registered only at its end tag, so the
    // unclosed page keeps neither the map nor the text after it.
    ParsedPage page("a<MAP NAME=nav>hidden<AREA HREF=x.htm SHAPE=rect COORDS=\"0,0,9,9\"><B>b</B></MAP>c");
    EXPECT_EQ(Shape(page.document), "T0:ac");
    ASSERT_EQ(page.document.ImageMaps.size(), 1u);
    EXPECT_EQ(page.document.ImageMaps[0]->MapName, "NAV");
    ASSERT_EQ(page.document.ImageMaps[0]->AreaRegions.size(), 1u);
    EXPECT_EQ(page.document.ImageMaps[0]->AreaRegions[0].Href, "x.htm");

    ParsedPage open("a<MAP NAME=nav><AREA HREF=x SHAPE=rect COORDS=\"0,0,9,9\">b");
    EXPECT_EQ(Shape(open.document), "T0:a");
    EXPECT_TRUE(open.document.ImageMaps.empty());
}

TEST(BuilderStructures, BodyDropsTheControlsOfTheSectionBeforeIt) {
    // BODY drops the inputs and image of the section before it, hidden ones too, so only late is
    // left, and AllControls holds the very object the form owns.
    ParsedPage page("<INPUT NAME=early><INPUT TYPE=hidden NAME=gone><IMG SRC=x><BODY><INPUT NAME=late>");
    EXPECT_EQ(Shape(page.document), "T0:\x02");
    ASSERT_EQ(page.document.AllControls.size(), 1u);
    ASSERT_EQ(page.document.DocumentForms.size(), 1u);
    const ThtmlForm& form = *page.document.DocumentForms[0];
    ASSERT_EQ(form.Controls.size(), 1u);
    EXPECT_EQ(form.Controls[0]->Name, "late");
    EXPECT_EQ(form.VisibleControlCount, 1);
    EXPECT_EQ(page.document.AllControls[0], form.Controls[0].get());
}

// A table wider than layout allows is dropped from its flow; the anchors inside it still name
// live sections until the document is cleared.
TEST(BuilderStructures, AnchorsInADroppedTableStayValid) {
    std::string html = "<TABLE><TR>";
    // The loop runs from 0 to MaxColumns inclusive, one cell more than allowed; the sixth cell
    // holds the anchor.
    for (int i = 0; i <= ThtmlTable::MaxColumns; ++i) html += "<TD>" + std::string(i == 5 ? "<A NAME=deep>x</A>" : "c");
    html += "</TABLE>after";
    ParsedPage page(html);
    FakeDocumentHost host;
    page.document.SetHost(&host);
    const std::vector<std::string>& errors = host.errors;
    // Conversion at width 600 leaves only the text after the table, and the column error reaches
    // the host once.
    EXPECT_EQ(ConvertedText(page.document, 600), "after\r\n");
    EXPECT_EQ(errors, std::vector<std::string>{std::string(ThtmlTable::TooManyColumnsMessage)});
    const TAnchorName* anchor = FindAnchorName(page.names, "deep");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Section->TextBytes, "x");
    EXPECT_EQ(page.document.DroppedSections.size(), 1u);
    // Clear releases the dropped sections with the rest of the document.
    page.document.Clear();
    EXPECT_TRUE(page.document.DroppedSections.empty());
}

TEST(BuilderStructures, TableOpenAtAnErrorIsKeptAsideWithItsAnchors) {
    // The comment never closes, so parsing throws while the table is still open.
    const std::string html = "a<TABLE><TR><TD><A NAME=q>b<!-- never closed";
    TSectionList document;
    TAnchorNames names;
    EXPECT_THROW(ParseHtmlBuffer(document, names, html.data(), html.size()), EParseError);
    // Text before the table stays in the flow, while the open table goes to DroppedSections with
    // its anchor still naming section b.
    EXPECT_EQ(Shape(document), "T0:a");
    const TAnchorName* anchor = FindAnchorName(names, "q");
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Section->TextBytes, "b");
    EXPECT_EQ(document.DroppedSections.size(), 1u);
}

// After a </BODY> inside a cell, text may follow before the next cell or the table's end: the
// cell still joins its row, with its text and anchors (a fuzzing finding; from a list of lines
// the page ends in a line end, which is such text).
TEST(BuilderStructures, CellEndedByBodyEndKeepsItsContentAndAnchors) {
    const struct {
        const char* name;
        std::string html;
        std::string shape;
        std::string anchorText;
    } cases[] = {
        {"FuzzedPage", "<TABLE><TD><a name><P></BODY>\n", "[(P)]", ""},
        {"TextThenAnotherCell", "<TABLE><TD><A NAME=n>cell</BODY> x <TD>next</TABLE>", "T0:x |[(T0:cell)(T0:next)]",
         "cell"},
    };
    for (const auto& c : cases) {
        TSectionList document;
        TAnchorNames names;
        // ParseHtmlStrings takes the page as a list of lines; one line is enough here.
        const std::vector<std::string> lines{c.html};
        ParseHtmlStrings(document, names, lines);
        EXPECT_EQ(Shape(document), c.shape) << c.name;
        // Even NAME without a value gives one anchor, and in both cases it names the first section
        // of the first cell.
        ASSERT_EQ(names.size(), 1u) << c.name;
        const ThtmlTable* table = nullptr;
        for (const auto& section : document.Sections)
            if (const auto* found = dynamic_cast<const ThtmlTable*>(section.get())) table = found;
        ASSERT_NE(table, nullptr) << c.name;
        ASSERT_FALSE(table->Rows.empty()) << c.name;
        ASSERT_FALSE(table->Rows[0]->Cells.empty()) << c.name;
        EXPECT_EQ(names[0].Section, table->Rows[0]->Cells[0]->Cell.Sections.front().get()) << c.name;
        EXPECT_EQ(names[0].Section->TextBytes, c.anchorText) << c.name;
    }
}

// Lists, tables and blocks share one nesting limit; deeper tags open nothing and their content
// flows on at the deepest level.
TEST(BuilderStructures, NestingStopsAtTheSharedLimit) {
    // Tables and DIVs up to one level below the limit, then a list that takes the last level.
    std::string levels;
    int tables = 0;
    // Even i open a table and odd i a DIV, filling MaxBlockNesting-1 levels, and tables counts the
    // tables among them; the UL then takes the last level.
    for (int i = 0; i < MaxBlockNesting - 1; ++i) {
        levels += i % 2 ? "<DIV>" : "<TABLE><TR><TD>";
        tables += i % 2 ? 0 : 1;
    }
    ParsedPage page(levels + "<UL><LI><TABLE><TR><TD>a<TD>b</TABLE><UL><LI>c</UL>d</UL>e");
    // The table beyond the limit adds no cells; the list's item joins the deepest list, and its
    // end tag does not end that list.
    const std::string shape = Shape(page.document);
    // The table past the limit adds no cell, so a and b join the item's text; the inner UL opens
    // nothing, so c and d stay in the deepest list, and the outer end tag leaves e as plain text
    // of the innermost cell.
    EXPECT_NE(shape.find("(U1:ab|U1:cd|T0:e)"), std::string::npos) << shape.substr(shape.size() - 300);
    // Counting opening brackets checks that only the tables below the limit were built.
    EXPECT_EQ(std::count(shape.begin(), shape.end(), '['), tables);
}

TEST(BuilderStructures, HundredThousandMixedLevelsConvert) {
    constexpr int depth = 100000;
    // Six kinds of openers cycle to a depth of 100000 and close in reverse; the page must still
    // convert and keep both the deep text and the text after it.
    const char* const openers[] = {"<UL><LI>", "<TABLE><TR><TD>", "<DIV>", "<OL><LI>", "<BLOCKQUOTE>", "<CENTER>"};
    const char* const closers[] = {"</UL>", "</TABLE>", "</DIV>", "</OL>", "</BLOCKQUOTE>", "</CENTER>"};
    std::string html;
    html.reserve(depth * 16);
    for (int i = 0; i < depth; ++i) html += openers[i % 6];
    html += "deep";
    for (int i = depth - 1; i >= 0; --i) html += closers[i % 6];
    html += "end";
    ParsedPage page(html);
    const std::string text = ConvertedText(page.document, 600);
    EXPECT_NE(text.find("deep"), std::string::npos);
    // The last five characters are end and the CR LF closing its line.
    EXPECT_EQ(text.substr(text.size() - 5), "end\r\n");
    // Unclosed, too.
    ParsedPage open(html.substr(0, html.find("deep") + 4));
    EXPECT_NE(ConvertedText(open.document, 600).find("deep"), std::string::npos);
}

}  // namespace
}  // namespace tarnivel::testing
