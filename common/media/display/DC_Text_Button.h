#pragma once
// A button with a caption: the caption is fitted to the button's width in
// main font 3, placed by its alignment and queued on the window's text queue
// after the button image.

#include "media/display/DC_Button.h"

class TDC_Text_Button : public TDC_Button {
public:
    TDC_Text_Button(TXDirectX* DX, void* Context);

    // A change of letter case alone is not taken.
    void Set_Caption(const std::string& Text);
    const std::string& Caption() const { return f_caption; }

    bool Restore_Graphics() override;
    void On_Reposition() override { Layout_Caption(); }
    bool Key_Down(uint16_t&) override { return false; }
    void Draw() override;
    virtual int32_t Caption_Font_Index() { return Caption_Font; }

    // Measures the caption on the manager's canvas and places it.
    void Layout_Caption();
    // Queues the caption (grey when disabled, unless the look is kept).
    void Queue_Caption();

    int32_t Caption_X() const { return f_caption_x; }
    int32_t Caption_Y() const { return f_caption_y; }
    int32_t Caption_Height() const { return f_caption_height; }

    static constexpr int32_t Caption_Font = 3;

    int32_t f_caption_dy = 0;
    int32_t f_caption_margin = 0;
    bool f_align_left = false;
    bool f_align_right = false;
    bool f_press_shift = true;

private:
    std::string f_caption;
    int32_t f_caption_x = 0, f_caption_y = 0;
    int32_t f_caption_height = 0;
};
