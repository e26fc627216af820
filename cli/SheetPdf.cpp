/*
 * Turns laid-out puzzles into the bytes of a PDF held in memory, then puts such bytes on disk
 * under a given path. Rendering lends its cairo context to the layout for measuring text, so the
 * widths the layout works with come from the same font and surface that draw the pages. Saving
 * goes through a temporary file that is renamed over the path as the last step. Both report
 * failure in words: rendering through its problem argument, saving through its result, which is
 * empty on success.
 */
#include "SheetPdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

// In points, the unit of a PDF surface. A box at x 10 of size 20 is stroked along 10.5 to 29.5, so
// its ink covers exactly 10 to 30.
const double BOX_LINE = 1.0;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void chooseFont(cairo_t* cr, double size, bool bold)
{
    cairo_select_font_face(cr, SheetPdf::FONT, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The room a text takes: its advance, or its ink where that reaches further.
double widthOf(cairo_t* cr, const std::string& text, double size, bool bold)
{
    chooseFont(cr, size, bold);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return std::max(extents.x_advance, extents.x_bearing + extents.width);
}

void draw(cairo_t* cr, const SheetPage& page)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, BOX_LINE);
    for (const SheetBox& box : page.boxes) {
        // The line inside the square, so that the box takes no more room
        // than the layout gave it.
        cairo_rectangle(cr, box.x + BOX_LINE / 2, box.y + BOX_LINE / 2, box.size - BOX_LINE, box.size - BOX_LINE);
        cairo_stroke(cr);
    }
    for (const SheetLine& line : page.lines) {
        cairo_set_line_width(cr, line.thickness);
        cairo_move_to(cr, line.x1, line.y1);
        cairo_line_to(cr, line.x2, line.y2);
        cairo_stroke(cr);
    }
    for (const SheetText& text : page.texts) {
        chooseFont(cr, text.size, text.bold);
        cairo_move_to(cr, text.x, text.y);
        cairo_show_text(cr, text.text.c_str());
    }
    // Ends the page; without it the next page's marks would land on this one.
    cairo_show_page(cr);
}

std::string reasonOf(int error)
{
    return std::strerror(error);
}

// Only the bits the process would give a file it created itself.
mode_t createdMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& bytes)
{
    // A write may take only part of the bytes: if 4096 of 10000 go out, the next one starts at
    // 4096 with 5904 left. An interrupted write is tried again.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::string SheetPdf::render(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper, const SheetTexts& texts,
                             std::string& problem)
{
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, texts.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Word Rungle");
    cairo_t* cr = cairo_create(surface);
    const std::vector<SheetPage> pages = PuzzleSheet::lay(
        puzzles, paper, texts,
        [cr](const std::string& text, double size, bool bold) { return widthOf(cr, text, size, bold); });
    for (const SheetPage& page : pages)
        draw(cr, page);
    // A cairo context keeps its first error, so one look after the last page covers the measuring
    // and all the drawing. It must come before the context is destroyed.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing sends the rest of the document to appendBytes, so bytes is complete only after
    // this, and a failure here shows in the surface's status.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (pages.empty())
        problem = "a sheet holds one to four puzzles";
    else if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS)
        problem = cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : finished);
    // A problem already set by the caller also empties the result.
    return problem.empty() ? bytes : std::string();
}

std::string SheetPdf::write(const std::string& path, const std::string& bytes)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Beside the target, since a rename cannot cross file systems: "out/a.pdf" is written as
    // "out/.a.pdf.new-XXXXXX" first.
    std::string temporary = folder + "." + name + ".new-XXXXXX";
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0)
        return reasonOf(errno);
    ::fchmod(fd, createdMode());
    const bool written = writeAll(fd, bytes);
    // Kept now, because the fsync and close below may change errno.
    const int writeError = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    std::string reason;
    if (!written)
        reason = reasonOf(writeError);
    else if (!synced)
        reason = reasonOf(syncError);
    else if (!closed)
        reason = reasonOf(errno);
    else if (std::rename(temporary.c_str(), path.c_str()) != 0)
        reason = reasonOf(errno);
    // A failed save leaves whatever stood at the path as it was.
    if (!reason.empty())
        ::unlink(temporary.c_str());
    return reason;
}
