// Draws pictures, or frames of a clip, side by side into a PNG, for looking at artwork without playing to it.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

#include "app/screen_map.h"
#include "platform/desktop/disk_files.h"
#include "runtime/artwork/values.h"
#include "runtime/drawing/cairo_surface.h"
#include "runtime/library.h"
#include "runtime/shapes.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

// What the command line asks for. A zero in columns or width means that the size is worked out
// from the number of cells.
struct Options {
    std::string sheet;
    std::vector<std::string> pictures;
    std::string clip;
    std::string frames = "1";
    std::vector<std::string> files;
    std::vector<std::string> settings;
    std::string view;
    std::string backdrop;
    int columns = 0;
    int width = 0;
    int settlingTicks = 0;
    std::string output = "preview.png";
};

struct Cell {
    std::string caption;
    Image image;
};

constexpr Colour paper = Colour::rgb(0xe9dfd0);

Parameters parametersOf(const Options& options) {
    Parameters parameters;
    for (const std::string& setting : options.settings) {
        // Splits at the first equals sign, so "label=a=b" sets label to "a=b".
        const std::size_t equals = setting.find('=');
        parameters[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return parameters;
}

/// "1,10-40/5" gives 1, 10, 15 ... 40.
std::vector<int> framesOf(std::string_view list) {
    std::vector<int> frames;
    for (const std::string_view item : splitList(list, ",")) {
        // Both separators split alike, so a number's meaning goes by its place: "10-40/5" gives
        // first 10, last 40 and step 5.
        const auto numbers = splitList(item, "-/");
        const auto number = [&](std::size_t index) {
            return static_cast<int>(readNumber(numbers.at(index)));
        };
        // A single number is its own last frame, so the loop below runs once. A range that runs
        // backwards gives no frames.
        const int last = number(numbers.size() > 1 ? 1 : 0);
        // At least 1, as a step of 0 would never reach the end.
        const int step = numbers.size() > 2 ? std::max(1, number(2)) : 1;
        for (int frame = number(0); frame <= last; frame += step) {
            frames.push_back(frame);
        }
    }
    return frames;
}

int columnsFor(const Options& options, std::size_t cells) {
    // Makes the page about as many cells wide as high: 7 cells have a root of 2.65 and so get 3
    // columns.
    return options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(double(cells))));
}

int cellWidthFor(const Options& options, std::size_t cells, int widest) {
    // Without a given width, the cells share 1920 pixels: 3 columns get 640 each, or less if the
    // widest useful size is smaller.
    return options.width > 0 ? options.width : std::min(widest, 1920 / columnsFor(options, cells));
}

/// The part `view` of what stands in `holder`, which is all that is on the stage.
Image shoot(Stage& stage, Node& holder, const Rect& view, int width) {
    // The snapshot takes in the whole stage, so the holder is stretched and moved until the view
    // fills it exactly. On a stage 1280 wide, a view 640 wide that starts at x 100 gets a scale of
    // 2 and a position of -200.
    const Point scale{stageRect.width / view.width, stageRect.height / view.height};
    holder.setScale(scale);
    holder.setPosition({-view.x * scale.x, -view.y * scale.y});
    // The two scales may differ, which distorts the drawing on the stage. Taking the height from
    // the view's proportions undoes this: a square view gives a square image.
    return stage.snapshot(width, static_cast<int>(std::lround(width * view.height / view.width)));
}

std::vector<Cell> drawPictures(Stage& stage, Node& holder, const Options& options) {
    std::vector<std::string> names = options.pictures;
    if (!options.sheet.empty()) {
        // Adds to the pictures that were named singly. The slash keeps a sheet from matching
        // others whose names merely begin with its own.
        std::ranges::copy_if(stage.library().pictures().sheets().pictureNames(), std::back_inserter(names),
                             [&](const std::string& name) { return name.starts_with(options.sheet + "/"); });
    }
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        const auto picture = stage.library().picture(name, parametersOf(options));
        const Rect box = picture->bounds();
        // The view is a square a fifth larger than the longer side. A box of 200 by 100 gets a
        // side of 240, with 20 to spare at the left and right.
        const double side = std::max(box.width, box.height) * 1.2;
        // The holder is used again for each picture, so the last one has to go first.
        holder.removeChildren();
        holder.add<Rectangle>(box, mix(paper, {}, 0.08));
        holder.addChild(picture);
        // Marks the picture's origin, which need not lie inside its box. The dot grows with the
        // view and so looks equally large in every cell.
        holder.add<Ellipse>(Rect{-side / 100, -side / 100, side / 50, side / 50}, Colour::rgb(0x0000ff));
        const Rect view{box.centre().x - side / 2, box.centre().y - side / 2, side, side};
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is
        // kept.
        cells.push_back({name.substr(name.rfind('/') + 1),
                         shoot(stage, holder, view, cellWidthFor(options, names.size(), 900))});
    }
    return cells;
}

std::vector<Cell> drawFrames(Stage& stage, Node& holder, const Options& options) {
    if (!options.backdrop.empty()) {
        holder.addChild(stage.library().picture(options.backdrop));
    }
    Clip& clip = stage.library().addClip(holder, options.clip, parametersOf(options));
    clip.show();
    const std::vector<int> frames = framesOf(options.frames);
    // A first pass only measures. One view for all frames gives cells of equal size and keeps the
    // clip's movement visible from cell to cell.
    Rect reach;
    for (const int frame : frames) {
        clip.gotoAndStop(frame);
        reach = reach.united(clip.bounds());
    }
    // A clip that covers over nine tenths of the stage's width is shown with the whole stage, as
    // is one without bounds or with a backdrop. Others get a margin of 40, and a given view
    // overrides all of this.
    const bool fillsStage = reach.intersected(stageRect).width > stageRect.width * 0.9 || reach.empty();
    const Rect whole = fillsStage || !options.backdrop.empty() ? stageRect : reach.grown(40);
    const Rect view = options.view.empty() ? whole : readRect(options.view);

    std::vector<Cell> cells;
    // Runs on across the frames, because the stage is told absolute times. With 3 settling ticks
    // the first frame is drawn at about 100 ms and the second at about 200 ms.
    Milliseconds now{};
    for (const int frame : frames) {
        clip.gotoAndStop(frame);
        for (int tick = 0; tick < options.settlingTicks; ++tick) {
            stage.advanceTo(now += 1000.0 / 30);
        }
        const int width = cellWidthFor(options, frames.size(), static_cast<int>(view.width));
        cells.push_back({frames.size() > 1 ? std::to_string(frame) : "", shoot(stage, holder, view, width)});
    }
    return cells;
}

// Lays the cells out row by row. There must be at least one, since the first sets the size for
// all.
void save(const std::vector<Cell>& cells, const Options& options) {
    const int columns = columnsFor(options, cells.size());
    // Rounds up, so that a last row that is not full still gets its space: 7 cells in 3 columns
    // need 3 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const int gap = cells.size() > 1 ? 4 : 0;
    const int width = cells.front().image.width + gap;
    const int height = cells.front().image.height + gap;
    Image page = Image::filled(columns * width, rows * height, 0xffffffffU);
    const CairoContext cairo = contextOver(page.view());
    cairo_set_font_size(cairo.get(), 15);
    int index = 0;
    for (const Cell& cell : cells) {
        const int x = index % columns * width;
        const int y = index / columns * height;
        cairo_set_source_surface(cairo.get(), surfaceOver(cell.image).get(), x, y);
        cairo_paint(cairo.get());
        // The cell's image was the source until now, so black has to be set again for every
        // caption.
        cairo_set_source_rgb(cairo.get(), 0, 0, 0);
        // Cairo places text by its baseline, so the caption starts one font size below the top of
        // the cell.
        cairo_move_to(cairo.get(), x + 4, y + 15);
        cairo_show_text(cairo.get(), cell.caption.c_str());
        ++index;
    }
    if (cairo_surface_write_to_png(cairo_get_target(cairo.get()), options.output.c_str()) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + options.output);
    }
}

void preview(const Options& options) {
    const auto stage = std::make_shared<Stage>(findAssets(), 1);
    timeStepClips(stage->library());
    for (const std::string& file : options.files) {
        stage->library().addClipFile(file);
    }
    // Stands beside the holder and not in it, so the paper fills the stage whatever the holder's
    // scale.
    stage->add<Rectangle>(stageRect, paper);
    Node& holder = stage->add();
    // A clip takes precedence: when one is named, the sheet and the pictures are ignored.
    const auto cells =
        options.clip.empty() ? drawPictures(*stage, holder, options) : drawFrames(*stage, holder, options);
    if (cells.empty()) {
        throw std::runtime_error("nothing to draw; see --help");
    }
    save(cells, options);
}

}  // namespace
}  // namespace whisk

// The try covers the whole body, so bad numbers, unknown names and failed writes all end in a
// message and exit code 1.
int main(int argc, char** argv) try {
    whisk::Options options;
    CLI::App app("Draws pictures, or frames of a clip, into a PNG.");
    app.add_option("--sheet", options.sheet, "Every picture of this sheet, with its box and origin");
    app.add_option("--picture", options.pictures, "These pictures");
    app.add_option("--clip", options.clip, "This clip");
    app.add_option("--frames", options.frames, "Its frames, such as 1,10-40/5");
    app.add_option("--file", options.files, "Further clip files");
    app.add_option("--set", options.settings, "Parameters, as name=value");
    app.add_option("--view", options.view, "The part of the clip to show, as \"x y width height\"");
    app.add_option("--backdrop", options.backdrop, "A picture behind the clip");
    app.add_option("--settle", options.settlingTicks,
                   "Ticks that inner clips run on each frame before it is drawn");
    app.add_option("--columns", options.columns, "Cells in a row");
    app.add_option("--width", options.width, "Of a cell, in pixels");
    app.add_option("-o,--output", options.output, "The PNG to write");
    // The macro returns from main by itself, after printing the help or a complaint about the
    // arguments.
    CLI11_PARSE(app, argc, argv);
    whisk::preview(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
