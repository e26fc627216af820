#include "PageText.h"

#include <algorithm>

namespace {

// The named characters the pages use, and a few more of the same kind.
const struct {
    const char* name;
    wchar_t character;
} ENTITIES[] = {{"amp", L'&'},       {"lt", L'<'},        {"gt", L'>'},        {"quot", L'"'},
                {"apos", L'\''},     {"nbsp", 0x00a0},    {"rarr", 0x2192},    {"larr", 0x2190},
                {"ldquo", 0x201c},   {"rdquo", 0x201d},   {"lsquo", 0x2018},   {"rsquo", 0x2019},
                {"bdquo", 0x201e},   {"sbquo", 0x201a},   {"laquo", 0x00ab},   {"raquo", 0x00bb},   {"ndash", 0x2013},   {"mdash", 0x2014},
                {"hellip", 0x2026},  {"copy", 0x00a9},    {"middot", 0x00b7},  {"bull", 0x2022},
                {"times", 0x00d7},   {"auml", 0x00e4},    {"ouml", 0x00f6},    {"uuml", 0x00fc},
                {"Auml", 0x00c4},    {"Ouml", 0x00d6},    {"Uuml", 0x00dc},    {"szlig", 0x00df},
                {"eacute", 0x00e9},  {"egrave", 0x00e8},  {"agrave", 0x00e0},  {"ccedil", 0x00e7}};

bool isSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The character an entity's name (without & and ;) stands for; 0 if none.
wxUniChar entity(const wxString& name)
{
    unsigned long code = 0;
    if (name.StartsWith("#x") || name.StartsWith("#X")) {
        if (name.Mid(2).ToULong(&code, 16) && code > 0 && code < 0x110000)
            return wxUniChar(static_cast<wxUint32>(code));
        return 0;
    }
    if (name.StartsWith("#"))
        return name.Mid(1).ToULong(&code, 10) && code > 0 && code < 0x110000
                   ? wxUniChar(static_cast<wxUint32>(code))
                   : wxUniChar(0);
    for (const auto& known : ENTITIES)
        if (name == known.name)
            return known.character;
    return 0;
}

// Runs of white space read as one space, as a browser reads them; an
// entity stays what it is, so that &nbsp; is not taken for a space.
wxString readText(const wxString& raw)
{
    wxString text;
    for (size_t at = 0; at < raw.length(); ++at) {
        const wxUniChar c = raw[at];
        if (isSpace(c)) {
            if (text.empty() || text.Last() != ' ')
                text += ' ';
            continue;
        }
        const size_t end = c == '&' ? raw.find(';', at) : wxString::npos;
        const wxUniChar decoded = end != wxString::npos && end - at <= 10 ? entity(raw.substr(at + 1, end - at - 1)) : wxUniChar(0);
        if (decoded != 0) {
            text += decoded;
            at = end;
        } else {
            text += c;
        }
    }
    return text;
}

struct Tag
{
    wxString name;  // lower case, without the / of a closing tag
    bool closing = false;
    std::map<wxString, wxString> attributes;  // names in lower case
};

Tag readTag(const wxString& body)
{
    Tag tag;
    size_t at = 0;
    const auto skipSpace = [&] {
        while (at < body.length() && isSpace(body[at]))
            ++at;
    };
    const auto word = [&] {
        const size_t from = at;
        while (at < body.length() && !isSpace(body[at]) && body[at] != '=' && body[at] != '/')
            ++at;
        return body.substr(from, at - from).Lower();
    };
    skipSpace();
    if (at < body.length() && body[at] == '/') {
        tag.closing = true;
        ++at;
    }
    tag.name = word();
    while (at < body.length()) {
        skipSpace();
        if (at < body.length() && body[at] == '/') {
            ++at;
            continue;
        }
        const wxString name = word();
        if (name.empty()) {
            ++at;
            continue;
        }
        skipSpace();
        wxString value;
        if (at < body.length() && body[at] == '=') {
            ++at;
            skipSpace();
            const wxUniChar quote = at < body.length() ? body[at] : wxUniChar(' ');
            const bool quoted = quote == '"' || quote == '\'';
            const size_t from = quoted ? at + 1 : at;
            size_t end = quoted ? body.find(quote, from) : from;
            if (!quoted)
                while (end < body.length() && !isSpace(body[end]))
                    ++end;
            if (end == wxString::npos)
                end = body.length();
            value = readText(body.substr(from, end - from));
            at = quoted ? end + 1 : end;
        }
        tag.attributes[name] = value;
    }
    return tag;
}

bool isBlock(const wxString& name)
{
    static const char* const blocks[] = {"p",  "br", "div", "tr", "li", "table", "ul", "ol", "blockquote",
                                         "hr", "h1", "h2",  "h3", "h4", "h5",    "h6", "body", "center"};
    for (const char* block : blocks)
        if (name == block)
            return true;
    return false;
}

bool isHeading(const Tag& tag)
{
    if (tag.name.length() == 2 && tag.name[0] == 'h' && tag.name[1] >= '1' && tag.name[1] <= '6')
        return true;
    if (tag.name != "font")
        return false;
    const auto size = tag.attributes.find("size");
    long value = 0;
    if (size == tag.attributes.end() || !size->second.ToLong(&value))
        return false;
    return size->second.StartsWith("+") ? value >= 1 : value >= 4;
}

struct Style
{
    PageRun look;
    bool heading = false;
};

class Parser
{
public:
    PageText read(const wxString& html);

private:
    void onTag(const Tag& tag);
    void open(const Tag& tag);
    void close(const wxString& name);
    void add(wxString text, const Style& style);
    void endLine();
    const Style& style() const { return stack.back().second; }

    PageText page;
    PageLine line;
    // The open tags that change the look, innermost last; the first entry
    // is the page's own look.
    std::vector<std::pair<wxString, Style>> stack{{wxString(), Style()}};
    // Inside head, title, script or style, whose text is not shown.
    int hidden = 0;
};

PageText Parser::read(const wxString& html)
{
    size_t at = 0;
    while (at < html.length()) {
        const size_t tagStart = html.find('<', at);
        const size_t textEnd = tagStart == wxString::npos ? html.length() : tagStart;
        if (textEnd > at && hidden == 0)
            add(readText(html.substr(at, textEnd - at)), style());
        if (tagStart == wxString::npos)
            break;
        if (html.compare(tagStart, 4, "<!--") == 0) {
            const size_t end = html.find("-->", tagStart);
            at = end == wxString::npos ? html.length() : end + 3;
            continue;
        }
        const size_t tagEnd = html.find('>', tagStart);
        if (tagEnd == wxString::npos)
            break;
        onTag(readTag(html.substr(tagStart + 1, tagEnd - tagStart - 1)));
        at = tagEnd + 1;
    }
    endLine();
    return page;
}

void Parser::onTag(const Tag& tag)
{
    static const char* const hiding[] = {"head", "title", "script", "style"};
    for (const char* name : hiding)
        if (tag.name == name) {
            hidden = std::max(0, hidden + (tag.closing ? -1 : 1));
            return;
        }
    if (isBlock(tag.name))
        endLine();
    if (tag.closing) {
        close(tag.name);
        return;
    }
    if ((tag.name == "td" || tag.name == "th") && !line.runs.empty() && !line.text().EndsWith("\t"))
        add("\t", stack.front().second);
    if (tag.name == "li")
        add(wxString(wxUniChar(0x2022)) + " ", style());
    if (tag.name == "a" && tag.attributes.count("name"))
        page.anchors[tag.attributes.at("name")] = page.lines.size();
    open(tag);
}

void Parser::open(const Tag& tag)
{
    Style next = style();
    if (tag.name == "b" || tag.name == "strong")
        next.look.bold = true;
    else if (tag.name == "i" || tag.name == "em")
        next.look.italic = true;
    else if (tag.name == "a" && tag.attributes.count("href"))
        next.look.href = tag.attributes.at("href");
    else if (tag.name != "font" && !isHeading(tag))
        return;
    if (isHeading(tag)) {
        next.heading = true;
        next.look.bold = true;
    }
    if (tag.name == "font" && tag.attributes.count("color"))
        next.look.colour = tag.attributes.at("color");
    stack.emplace_back(tag.name, next);
}

// Closes the innermost open tag of that name and those left open inside it.
void Parser::close(const wxString& name)
{
    for (size_t at = stack.size(); at-- > 1;)
        if (stack[at].first == name) {
            stack.resize(at);
            return;
        }
}

void Parser::add(wxString text, const Style& style)
{
    const wxString before = line.text();
    if (before.empty() || before.EndsWith(" ") || before.EndsWith("\t"))
        while (!text.empty() && text[0] == ' ')
            text.erase(0, 1);
    if (text.empty())
        return;
    if (!text.Strip(wxString::both).empty() && style.heading)
        line.heading = true;
    PageRun run = style.look;
    run.text = text;
    if (!line.runs.empty() && line.runs.back().sameLook(run))
        line.runs.back().text += text;
    else
        line.runs.push_back(run);
}

// A line ends without the spaces and tabs left at its end.
void Parser::endLine()
{
    while (!line.runs.empty()) {
        wxString& last = line.runs.back().text;
        while (!last.empty() && (last.Last() == ' ' || last.Last() == '\t'))
            last.RemoveLast();
        if (!last.empty())
            break;
        line.runs.pop_back();
    }
    if (!line.runs.empty())
        page.lines.push_back(line);
    line = PageLine();
}

} // namespace

bool PageRun::sameLook(const PageRun& other) const
{
    return bold == other.bold && italic == other.italic && colour == other.colour && href == other.href;
}

wxString PageLine::text() const
{
    wxString text;
    for (const PageRun& run : runs)
        text += run.text;
    return text;
}

PageText PageText::parse(const wxString& html)
{
    return Parser().read(html);
}

wxString PageText::text() const
{
    wxString text;
    for (const PageLine& line : lines)
        text += line.text() + "\n";
    return text;
}
