#pragma once
// The galaxy preview on screen: paints its copy of the preview arrays as
// Draw_Preview lays them out, onto its own size (600 x 600 in the main window).

#include "Frame_Pacer.h"
#include "Map_Preview.h"

#include <QImage>
#include <QWidget>

class TQt_Map_Preview_Box : public QWidget {
public:
    explicit TQt_Map_Preview_Box(QWidget* Parent = nullptr);

    // Takes a copy of Preview and paints it at once, not from a queued paint,
    // so that a compile shows its galaxy growing system by system.
    void Show_Preview(const TMap_Preview& Preview);
    // As Show_Preview, but only when a frame of the box's screen has passed
    // since the box last showed a preview (longer when showing it took long):
    // a compile's preview grows faster than any screen shows it.
    void Offer_Preview(const TMap_Preview& Preview);
    const TMap_Preview& Preview() const { return Shown; }

    // The box as it would be painted now.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TMap_Preview Shown;
    TFrame_Pacer Pacer;
};
