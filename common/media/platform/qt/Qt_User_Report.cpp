/*
 * Shows error lists and messages in Qt windows, and writes to standard error instead when no
 * QApplication exists. TWindow_Report_Session starts a QApplication only when a usable display
 * platform is found. It then installs TQt_User_Report and keeps the previous report, which it puts
 * back on destruction.
 */
#include "media/platform/qt/Qt_User_Report.h"

#include "media/display/Dlg_List.h"
#include "media/platform/qt/Display_Probe.h"
#include "media/platform/qt/Qt_Canvas.h"
#include "media/platform/qt/Qt_Dlg_List_Window.h"

#include <QMessageBox>


void TQt_User_Report::Show_List(const TString_List& Lines, const std::string& Title) {
    if (!QApplication::instance()) {
        TStandard_Error_Report().Show_List(Lines, Title);
        return;
    }
    TDlg_List dialog;
    dialog.Load_Skin(); // a missing skin leaves the plain look
    // A 1x1 image gives the list a canvas to measure text with while it lays itself out; nothing
    // drawn on it is shown.
    QImage measure(1, 1, QImage::Format_RGB32);
    TQt_Canvas canvas(measure);
    dialog.Show_List(canvas, Lines, Title, 0);
    TQt_Dlg_List_Window window(dialog);
    // exec blocks until the list window closes.
    window.exec();
}

void TQt_User_Report::Show_Message(const std::string& Title, const std::string& Text) {
    if (!QApplication::instance()) {
        TStandard_Error_Report().Show_Message(Title, Text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, To_QString(Title), To_QString(Text), QMessageBox::Ok);
    box.exec();
}

bool Display_Exists() {
    // An empty platform name means no usable display.
    return !Usable_Display_Platform().empty();
}

TWindow_Report_Session::TWindow_Report_Session(int& Argc, char** Argv) {
    if (!QApplication::instance()) {
        const std::string platform = Usable_Display_Platform();
        // With no platform, Installed stays false and the previous report remains in place.
        if (platform.empty()) return;
        // Qt would otherwise pick its own plugin, which may be one that aborts.
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
        Application = std::make_unique<QApplication>(Argc, Argv);
    }
    // The previous report is kept so the destructor can restore it.
    Previous = Set_User_Report(std::make_unique<TQt_User_Report>());
    Installed = true;
}

TWindow_Report_Session::~TWindow_Report_Session() {
    if (Installed) Set_User_Report(std::move(Previous));
}
