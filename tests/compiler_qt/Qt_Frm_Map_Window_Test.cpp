/*
 * Drives the map compiler window through its Load button, answering the file dialog and the error
 * window from handlers set before each click. Each test checks what a press leaves behind: the
 * status text, the written .map file, the preview model and its painted pixels, and that all game
 * data is freed again. Grid_Positions and Distance_To_Segment derive the expected pixels from the
 * map text without the preview code.
 */
#include "Qt_Frm_Map_Window.h"

#include "Compile_Fixture.h"
#include "Map_System.h"
#include "Qt_Dlg_Map_Error_List_Window.h"
#include "Qt_Window_Test_Helpers.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

std::string Sample_Map(const std::string& Name) { return Sample_Game_Folder() + "maps/" + Name; }

// Every global that a compile loads must be empty or zero again once a press finishes, whether it
// compiled, failed or was cancelled.
bool Game_Data_Freed() {
    return !Path_Settings && !Main_Strings && !Game_Settings && !System_List &&
           !Space_Object_List && Map_System_Count == 0 && Map_Systems.empty() &&
           Stellar_Object_Type_Count == 0;
}

// The grid positions of a map file's records, read straight from its text.
std::vector<QPoint> Grid_Positions(const std::string& Map_File) {
    // Each X line starts a new point with Y 0 and the next Y line fills it in, so each record's
    // Grid X line must come before its Grid Y line.
    std::ifstream in(Map_File);
    std::vector<QPoint> positions;
    // Only lines of exactly "Grid X := n" or "Grid Y := n", with optional trailing space, match.
    const std::regex field(R"(^Grid ([XY]) := (\d+)\s*$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, field)) continue;
        if (m[1] == "X")
            positions.emplace_back(std::stoi(m[2]), 0);
        else
            positions.back().setY(std::stoi(m[2]));
    }
    return positions;
}

// Picks File in the file dialog that the next press opens; Then runs on the
// modal window that the compile opens after it, if any.
void Choose_In_Dialog(const std::string& File,
                      std::function<void(TQt_Dlg_Map_Error_List_Window&)> Then = {}) {
    // The file dialog and the error window are modal, so the click blocks until they close; the
    // error window's handler is registered inside the dialog's, because the compile starts only
    // once the dialog is accepted.
    When_Modal_Of<QFileDialog>([File, Then](QFileDialog& Dialog) {
        if (Then) When_Modal_Of<TQt_Dlg_Map_Error_List_Window>(Then);
        Dialog.selectFile(QString::fromStdString(File));
        static_cast<QDialog&>(Dialog).accept(); // as the Open button does
    });
}

// Clamps the projection of P onto AB to 0..1, and a zero-length segment measures to A; for P (1,
// 1), A (0, 0), B (2, 0), t is 2/4 = 0.5, the nearest point is (1, 0) and the distance 1.
double Distance_To_Segment(QPointF P, QPointF A, QPointF B) {
    const QPointF ab = B - A;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(P - A, ab) / length2, 0.0, 1.0);
    const QPointF d = P - (A + t * ab);
    return std::hypot(d.x(), d.y());
}

struct Qt_Frm_Map : ::testing::Test {
    // Fixture is declared first, so it is set up before the window exists and torn down after it;
    // the window is shown at once so its geometry is laid out.
    TCompile_Fixture Fixture;
    TQt_Frm_Map_Window Window;
    Qt_Frm_Map() { Window.show(); }
};

} // namespace

TEST_F(Qt_Frm_Map, Window_Geometry_And_Texts) {
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Starhold - Map Compiler"));
    // The window table gives the client area; the frame lies around it.
    EXPECT_EQ(Window.size(), QSize(610, 705));
    EXPECT_GT(Window.frameGeometry().width(), 610);
    EXPECT_GT(Window.frameGeometry().height(), 705);
    EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
    EXPECT_FALSE(Window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Window.Preview_Box().geometry(), QRect(4, 4, 600, 600));
    EXPECT_EQ(Window.Status_Label().geometry(), QRect(4, 612, 601, 29));
    EXPECT_TRUE(Window.Status_Label().wordWrap());
    EXPECT_TRUE(Window.Status_Label().text().isEmpty());
    EXPECT_EQ(Window.Load_Button().geometry(), QRect(232, 648, 149, 49));
    EXPECT_EQ(Window.Load_Button().text(), QStringLiteral("&Load && Compile Map"));
    EXPECT_EQ(Window.font().pixelSize(), 11);
    const QPoint centre = Window.screen()->availableGeometry().center();
    // The window's frame is centred on the screen's free area within 2 pixels.
    EXPECT_LE((Window.frameGeometry().center() - centre).manhattanLength(), 2);

    // Before any compile the preview is a black field.
    const QImage shot = Window.Preview_Box().Render();
    EXPECT_EQ(Rgb_Of(shot, 0, 0), 0u);
    EXPECT_EQ(Rgb_Of(shot, 599, 599), 0u);
}

TEST_F(Qt_Frm_Map, A_Cancelled_Press_Compiles_Nothing_And_Frees_The_Game_Data) {
    QString folder, suffix;
    QStringList filters;
    When_Modal_Of<QFileDialog>([&](QFileDialog& Dialog) {
        // The dialog's settings are read while it is up, since it is gone once the click returns.
        folder = Dialog.directory().absolutePath();
        suffix = Dialog.defaultSuffix();
        filters = Dialog.nameFilters();
        // The game data is loaded while the dialog is up.
        EXPECT_TRUE(Main_Strings && System_List && Space_Object_List);
        static_cast<QDialog&>(Dialog).reject();
    });
    Window.Load_Button().click();
    EXPECT_EQ(folder.toStdString() + "/", Fixture.Program());
    EXPECT_EQ(suffix, QStringLiteral("txt"));
    EXPECT_EQ(filters, QStringList({"Map files (*.txt)", "All files (*)"}));
    EXPECT_TRUE(Window.Status_Label().text().isEmpty());
    // Cancelling still frees the data loaded for the dialog and leaves the preview empty.
    EXPECT_TRUE(Game_Data_Freed());
    EXPECT_EQ(Window.Preview_Box().Preview().Count, 0);
}

TEST_F(Qt_Frm_Map, A_Missing_File_Named_In_The_Dialog_Shows_The_Not_Found_Status) {
    // The dialog adds the default extension to a name without one.
    Choose_In_Dialog(Fixture.Program() + "No_Such_Map");
    Window.Load_Button().click();
    EXPECT_EQ(Window.Status_Label().text().toStdString(),
              "The map file " + Fixture.Program() + "No_Such_Map.txt does not exist.");
    EXPECT_TRUE(Game_Data_Freed());
}

TEST_F(Qt_Frm_Map, Compiling_The_Demo_Galaxy_Saves_It_And_Draws_Its_Preview) {
    const std::string map = Sample_Map("Demo_Galaxy.txt");
    const std::vector<QPoint> grid = Grid_Positions(map);
    ASSERT_EQ(grid.size(), 30u);

    // The preview is painted as the galaxy grows (at the screen's frame
    // rate, so a small galaxy may show only its end) and last as a whole.
    struct TPaint_Counter : QObject {
        // Counts paint events on the preview during the click; returning false lets each paint go
        // on.
        int Paints = 0;
        bool eventFilter(QObject*, QEvent* Event) override {
            Paints += Event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    Window.Preview_Box().installEventFilter(&counter);
    Choose_In_Dialog(map);
    Window.Load_Button().click();
    Window.Preview_Box().removeEventFilter(&counter);
    EXPECT_GE(counter.Paints, 1);

    // The output takes the map's name with a .map ending, in the program folder.
    const std::string output = Fixture.Program() + "Demo_Galaxy.map";
    EXPECT_EQ(Window.Status_Label().text().toStdString(), "Compiled map saved: " + output);
    EXPECT_TRUE(std::filesystem::exists(output));
    EXPECT_TRUE(Game_Data_Freed());

    const TMap_Preview& preview = Window.Preview_Box().Preview();
    ASSERT_EQ(preview.Count, 30);
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(QPoint(preview.X[i], preview.Y[i]), grid[i - 1]) << i;

    const QImage shot = Window.Preview_Box().Render();
    ASSERT_EQ(shot.size(), QSize(600, 600));
    // Cells of 600 div 68 by 600 div 50 pixels at grid position times cell size.
    QImage cells(600, 600, QImage::Format_Mono);
    cells.fill(0);
    for (const QPoint& g : grid)
        for (int y = g.y() * 12; y < g.y() * 12 + 12; ++y)
            for (int x = g.x() * 8; x < g.x() * 8 + 8; ++x) cells.setPixel(x, y, 1);
    std::vector<std::pair<QPointF, QPointF>> links;
    // Each link runs between the top-left corners of its two cells; Links[i][j] is a 1-based
    // system number, hence grid[c - 1].
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= preview.Link_Count[i]; ++j) {
            const int c = preview.Links[i][j];
            links.emplace_back(QPointF(grid[i - 1].x() * 8, grid[i - 1].y() * 12),
                               QPointF(grid[c - 1].x() * 8, grid[c - 1].y() * 12));
        }
    ASSERT_GE(links.size(), 20u);

    int blue = 0;
    // Every pixel must be white on a cell, black elsewhere, or blue within 1 pixel of some link,
    // so a line drawn over a cell fails the white check.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) {
            const QRgb c = Rgb_Of(shot, x, y);
            if (cells.pixelIndex(x, y) == 1) {
                ASSERT_EQ(c, 0xFFFFFFu) << x << "," << y;
            } else if (c == 0x0000FFu) {
                ++blue;
                const bool on_a_link = std::any_of(links.begin(), links.end(), [&](const auto& l) {
                    return Distance_To_Segment(QPointF(x, y), l.first, l.second) <= 1.0;
                });
                ASSERT_TRUE(on_a_link) << x << "," << y;
            } else {
                ASSERT_EQ(c, 0u) << x << "," << y;
            }
        }
    // Every link shows its middle unless a cell covers it.
    for (const auto& [a, b] : links) {
        const QPoint middle = ((a + b) / 2).toPoint();
        if (cells.pixelIndex(middle) == 0) {
            // The middle is rounded to whole pixels, so its right and lower neighbours are checked
            // too, clamped to 599 to stay inside the image.
            const QRgb around[] = {Rgb_Of(shot, middle.x(), middle.y()),
                                   Rgb_Of(shot, std::min(599, middle.x() + 1), middle.y()),
                                   Rgb_Of(shot, middle.x(), std::min(599, middle.y() + 1))};
            EXPECT_TRUE(std::count(std::begin(around), std::end(around), 0x0000FFu) > 0)
                << middle.x() << "," << middle.y();
        }
    }
    EXPECT_GT(blue, 1000);
    // The window as a person sees it.
    EXPECT_TRUE(Window.grab().save(QString::fromStdString(Screenshot_File("Frm_Map_Demo_Galaxy.png"))));
}

TEST_F(Qt_Frm_Map, A_Map_With_Errors_Opens_The_Errors_Window_And_Writes_Nothing) {
    const std::string map = Sample_Map("Bad_Map_Fields.txt");
    QStringList memo;
    QString title;
    // The handler runs while the error window is modal; clicking Close ends it so the Load
    // button's click can return.
    Choose_In_Dialog(map, [&](TQt_Dlg_Map_Error_List_Window& Errors) {
        title = Errors.windowTitle();
        memo = Errors.Memo().toPlainText().split(QLatin1Char('\n'));
        Errors.grab().save(QString::fromStdString(Screenshot_File("Dlg_Map_Error_List.png")));
        Errors.Close_Button().click();
    });
    Window.Load_Button().click();
    EXPECT_EQ(title, QStringLiteral("Errors"));
    ASSERT_GE(memo.size(), 5);
    EXPECT_EQ(memo[0], QStringLiteral("Errors in the map file"));
    EXPECT_EQ(memo[2].toStdString(), "Map file: " + map);
    EXPECT_EQ(memo[4], QStringLiteral("Grid X must lie between 1 and 67."));
    EXPECT_TRUE(Window.Status_Label().text().isEmpty());
    // A map with faults writes no .map file and leaves the status empty, and its game data is
    // still freed.
    EXPECT_FALSE(std::filesystem::exists(Fixture.Program() + "Bad_Map_Fields.map"));
    EXPECT_TRUE(Game_Data_Freed());
}
