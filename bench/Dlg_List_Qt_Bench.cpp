// The list window on Qt's font engine: filling it with a long error list
// (every row measured word by word), one full repaint (what each hover or
// scroll costs), and fitting a caption that never fits (the longest loop of
// the font fitting).

#include "core/files/Path_Settings.h"
#include "media/canvas/Text_Drawing.h"
#include "media/display/Dlg_List.h"
#include "media/platform/qt/Qt_Canvas.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {
// Builds N copies of one long error line that differ only in the record number, so every row costs
// about the same to measure and wrap.
TString_List Error_Lines(int64_t N) {
    TString_List lines;
    for (int64_t i = 0; i < N; ++i)
        lines.push_back("Record " + std::to_string(i) + ": the field \"Planet Size\" holds a value "
                        "outside its range (1 to 12); the default is used instead");
    return lines;
}
} // namespace

static void Fill_List_Window(benchmark::State& state) {
    const TString_List lines = Error_Lines(state.range(0));
    // A 1 x 1 image is enough because only text measuring matters here; the canvas is built once
    // and reused by every iteration.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TQt_Canvas canvas(scratch);
    for (auto _ : state) {
        // A new dialog on each pass means every fill starts from an empty list instead of reusing
        // rows measured before.
        TDlg_List dialog;
        dialog.Show_List(canvas, lines, "Data File Errors", 0);
        benchmark::DoNotOptimize(dialog.Row_Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Fill_List_Window)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Unlike the fill benchmark, this one loads the sample skin, so it needs the game folder and path
// settings set first.
static void Paint_List_Window(benchmark::State& state) {
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    TDlg_List dialog;
    if (!dialog.Load_Skin()) state.SkipWithError("the sample skin did not load");
    // The image takes the dialog's client size, so each repaint covers the whole window.
    QImage image(dialog.Client_Width(), dialog.Client_Height(), QImage::Format_RGB32);
    {
        TQt_Canvas canvas(image);
        dialog.Show_List(canvas, Error_Lines(100), "Data File Errors", 0);
    }
    for (auto _ : state) {
        TQt_Canvas canvas(image);
        dialog.Paint(canvas);
    }
    Path_Settings.reset();
}
BENCHMARK(Paint_List_Window)->Unit(benchmark::kMillisecond);

static void Shrink_Unfitting_Caption(benchmark::State& state) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    TQt_Canvas canvas(scratch);
    const std::string caption(200, 'W');
    for (auto _ : state) {
        // Resetting the font height on each pass makes every call start the fitting from the same
        // size, instead of from whatever size the last call left.
        canvas.Font.Height = -40;
        benchmark::DoNotOptimize(Shrink_Font_To_Fit(&canvas, caption, 50));
    }
}
BENCHMARK(Shrink_Unfitting_Caption)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // With no X11 or Wayland display, Qt is sent to its offscreen platform; the final 0 keeps any
    // QT_QPA_PLATFORM value the user already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The QGuiApplication has to exist before the benchmarks run, because Qt's font and painting
    // code needs it.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
