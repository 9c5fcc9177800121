// The stored layout of the race screen: every control with its place in
// twips, its colours, captions and pictures, in drawing order (later on top;
// the view draws a picture box's lines above the images it holds).
#pragma once

#include "app/form.h"

namespace gambling::race_layout {

using app::Align;
using app::ControlDesc;
using app::Font;
using app::Kind;
using app::Rgb;

// Behind the odds column and its heading, Label13 to Label19. Also behind the money and stake
// labels Label20 and Label21 and their yen marks Label24 and Label25. DrawOdds writes Label15 to
// Label19; the settlement and Command3 write Label20 and Label21.
inline constexpr Rgb kWhite{255, 255, 255};
// Behind the place labels Label1 to Label5, at x 7800 right of the track, and behind the message
// box T1. RaceReset empties the captions of Label1 to Label5 before each race. T1 carries every
// prompt, cheer and result line the race screen writes.
inline constexpr Rgb kCream{255, 255, 192};
// Behind the place heading Label27 and the START and GOAL marks Label6 and Label7 under the two
// ends of the track.
inline constexpr Rgb kRose{255, 192, 192};
// Behind the lane numbers Label8 to Label12 at the left edge. Their tops, 480 to 2880 in steps of
// 600, match the portraits beside them.
inline constexpr Rgb kMint{192, 255, 192};
// Behind the money and stake headings Label22 and Label23.
inline constexpr Rgb kSky{192, 255, 255};
// Shared by Label28, Label29 and Label30, so the race number and its two words read as one strip.
// C7 counts the race in Label29 and rewrites all three at the end of the series. Command3 puts
// back the texts given here.
inline constexpr Rgb kLilac{255, 192, 255};
// Back of the main title Label26 and text colour of the series label Label31.
inline constexpr Rgb kRed{255, 0, 0};
// Text colour of the main title Label26, drawn on kRed.
inline constexpr Rgb kYellow{255, 255, 0};
// Back of the series label Label31.
inline constexpr Rgb kLime{255, 255, 128};
// Equal to kWhite in value and used only by Line1 to Line6 inside Picture6.
inline constexpr Rgb kChalk{255, 255, 255};  // the lines drawn on the track
// Back of Picture1 to Picture5. Where a portrait picture is narrower than its 495-twip box, this
// colour fills the rest up to the border.
inline constexpr Rgb kPortraitSky{159, 211, 245};  // behind the runners' portraits

// Picture6 holds the track, with runner k's lane at top 120 + 600(k-1) inside it. Picture6's own
// top of 360 puts lane 1 at 480, the top of Picture1 and Label8. Line1 to Line4 divide the lanes.
// Line5 at x 600 and Line6 at x 6480 mark the start and goal; 6480 is where frames 9 and 10 stand
// and where Command3 puts them back. Frame offsets here, such as Image13 at -120, last only until
// RaceReset moves frames 1 to 8 to 0. Movement timers start at interval 0 until C6 sets them.
inline constexpr ControlDesc kControls[] = {
    // The track with its lines and the fifty runner frames.
    {.kind = Kind::PictureBox, .name = "Picture6", .left = 720, .top = 360, .width = 7095, .height = 3135, .border = true, .picture = "race_track"},
    {.kind = Kind::Line, .name = "Line1", .left = 0, .top = 600, .fore = kChalk, .container = "Picture6", .x2 = 7080, .y2 = 600},
    {.kind = Kind::Line, .name = "Line2", .left = 0, .top = 1200, .fore = kChalk, .container = "Picture6", .x2 = 7080, .y2 = 1200},
    {.kind = Kind::Line, .name = "Line3", .left = 0, .top = 1800, .fore = kChalk, .container = "Picture6", .x2 = 7080, .y2 = 1800},
    {.kind = Kind::Line, .name = "Line4", .left = 0, .top = 2400, .fore = kChalk, .container = "Picture6", .x2 = 7080, .y2 = 2400},
    {.kind = Kind::Line, .name = "Line5", .left = 600, .top = 0, .fore = kChalk, .container = "Picture6", .x2 = 600, .y2 = 3120},
    {.kind = Kind::Line, .name = "Line6", .left = 6480, .top = 0, .fore = kChalk, .container = "Picture6", .x2 = 6480, .y2 = 3120},
    {.kind = Kind::Image, .name = "Image1", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f1", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image2", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f2", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image3", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f3", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image4", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f4", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image5", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f5", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image6", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f6", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image7", .left = 0, .top = 120, .width = 600, .height = 420, .picture = "race_r1_f7", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image8", .left = 0, .top = 120, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image9", .left = 6480, .top = 120, .width = 600, .height = 420, .visible = false, .picture = "race_r1_f9", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image10", .left = 6480, .top = 120, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image11", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f1", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image12", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f2", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image13", .left = -120, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f3", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image14", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f4", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image15", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f5", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image16", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f6", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image17", .left = 0, .top = 720, .width = 600, .height = 420, .picture = "race_r2_f7", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image18", .left = 0, .top = 720, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image19", .left = 6480, .top = 720, .width = 600, .height = 420, .visible = false, .picture = "race_r2_f9", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image20", .left = 6480, .top = 720, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image21", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f1", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image22", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f2", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image23", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f3", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image24", .left = -120, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f4", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image25", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f5", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image26", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f6", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image27", .left = 0, .top = 1320, .width = 600, .height = 420, .picture = "race_r3_f7", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image28", .left = 0, .top = 1320, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image29", .left = 6480, .top = 1320, .width = 600, .height = 420, .visible = false, .picture = "race_r3_f9", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image30", .left = 6480, .top = 1320, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image31", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f1", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image32", .left = 120, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f2", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image33", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f3", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image34", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f4", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image35", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f5", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image36", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f6", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image37", .left = 0, .top = 1920, .width = 600, .height = 420, .picture = "race_r4_f7", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image38", .left = 0, .top = 1920, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image39", .left = 6480, .top = 1920, .width = 600, .height = 420, .visible = false, .picture = "race_r4_f9", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image40", .left = 6480, .top = 1920, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image41", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f1", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image42", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f2", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image43", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f3", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image44", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f4", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image45", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f5", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image46", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f6", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image47", .left = 0, .top = 2520, .width = 600, .height = 420, .picture = "race_r5_f7", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image48", .left = 0, .top = 2520, .width = 615, .height = 375, .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image49", .left = 6480, .top = 2520, .width = 600, .height = 420, .visible = false, .picture = "race_r5_f9", .container = "Picture6"},
    {.kind = Kind::Image, .name = "Image50", .left = 6480, .top = 2520, .width = 615, .height = 375, .container = "Picture6"},
    // Portraits and lane numbers beside the track, places on its right.  A
    // portrait is narrower than its box, which carries its sky on to the frame.
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 240, .top = 480, .width = 495, .height = 495, .back = kPortraitSky, .border = true, .picture = "race_portrait1"},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 240, .top = 1080, .width = 495, .height = 495, .back = kPortraitSky, .border = true, .picture = "race_portrait2"},
    {.kind = Kind::PictureBox, .name = "Picture3", .left = 240, .top = 1680, .width = 495, .height = 495, .back = kPortraitSky, .border = true, .picture = "race_portrait3"},
    {.kind = Kind::PictureBox, .name = "Picture4", .left = 240, .top = 2280, .width = 495, .height = 495, .back = kPortraitSky, .border = true, .picture = "race_portrait4"},
    {.kind = Kind::PictureBox, .name = "Picture5", .left = 240, .top = 2880, .width = 495, .height = 495, .back = kPortraitSky, .border = true, .picture = "race_portrait5"},
    {.kind = Kind::Label, .name = "Label8", .left = 0, .top = 480, .width = 255, .height = 375, .text = "1", .back = kMint, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label9", .left = 0, .top = 1080, .width = 255, .height = 375, .text = "2", .back = kMint, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label10", .left = 0, .top = 1680, .width = 255, .height = 375, .text = "3", .back = kMint, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label11", .left = 0, .top = 2280, .width = 255, .height = 375, .text = "4", .back = kMint, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label12", .left = 0, .top = 2880, .width = 255, .height = 375, .text = "5", .back = kMint, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label1", .left = 7800, .top = 480, .width = 255, .height = 375, .back = kCream, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label2", .left = 7800, .top = 1080, .width = 255, .height = 375, .back = kCream, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label3", .left = 7800, .top = 1680, .width = 255, .height = 375, .back = kCream, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label4", .left = 7800, .top = 2280, .width = 255, .height = 375, .back = kCream, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label5", .left = 7800, .top = 2880, .width = 255, .height = 375, .back = kCream, .border = true, .align = Align::Center},
    // Titles.
    {.kind = Kind::Label, .name = "Label26", .left = 720, .top = 0, .width = 4815, .height = 375, .text = "競　　人　　レ　　ー　　ス", .back = kRed, .fore = kYellow, .font = Font{"ＭＳ Ｐゴシック", 15.75}, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label31", .left = 5520, .top = 0, .width = 1695, .height = 375, .text = "全１５レース", .back = kLime, .fore = kRed, .font = Font{"ＭＳ Ｐゴシック", 12}, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label27", .left = 7680, .top = 120, .width = 495, .height = 255, .text = "着順", .back = kRose, .border = true, .align = Align::Center},
    // Under the track: the start and goal marks and the race number.  The
    // three labels of the number read as one phrase (第15レース, and
    // さようなら at the end of the series): the first ends on its text,
    // the number is centred in a box as narrow as "15", the last starts on
    // its text, so that no gap opens between their glyphs.
    {.kind = Kind::Label, .name = "Label6", .left = 720, .top = 3480, .width = 615, .height = 255, .text = "START", .back = kRose, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label7", .left = 7200, .top = 3480, .width = 615, .height = 255, .text = "GOAL", .back = kRose, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label28", .left = 1695, .top = 3480, .width = 255, .height = 255, .text = "第", .back = kLilac, .align = Align::Right},
    {.kind = Kind::Label, .name = "Label29", .left = 1935, .top = 3480, .width = 210, .height = 255, .text = "1", .back = kLilac, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label30", .left = 2130, .top = 3480, .width = 495, .height = 255, .text = "レース", .back = kLilac, .align = Align::Left},
    {.kind = Kind::Media, .name = "MMControl1", .left = 4320, .top = 3480, .width = 2760, .height = 375, .visible = false},
    // The message line.
    {.kind = Kind::TextBox, .name = "T1", .left = 600, .top = 3840, .width = 6255, .height = 375, .back = kCream, .border = true},
    // Runners and their odds.
    {.kind = Kind::Label, .name = "Label13", .left = 600, .top = 4320, .width = 2175, .height = 255, .text = "出　走　人", .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label14", .left = 2760, .top = 4320, .width = 615, .height = 255, .text = "オッズ", .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Button, .name = "C1", .left = 600, .top = 4560, .width = 2175, .height = 375, .text = "１｜ハシバミ　トオル"},
    {.kind = Kind::Button, .name = "C2", .left = 600, .top = 4920, .width = 2175, .height = 375, .text = "２｜ツヅラ　ケンジ　　　"},
    {.kind = Kind::Button, .name = "C3", .left = 600, .top = 5280, .width = 2175, .height = 375, .text = "３｜カザミネ　ヒロシ　　"},
    {.kind = Kind::Button, .name = "C4", .left = 600, .top = 5640, .width = 2175, .height = 375, .text = "４｜ホリゴメ　シンヤ　"},
    {.kind = Kind::Button, .name = "C5", .left = 600, .top = 6000, .width = 2175, .height = 375, .text = "５｜ノギワ　タクミ　"},
    {.kind = Kind::Label, .name = "Label15", .left = 2760, .top = 4560, .width = 615, .height = 375, .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label16", .left = 2760, .top = 4920, .width = 615, .height = 375, .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label17", .left = 2760, .top = 5280, .width = 615, .height = 375, .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label18", .left = 2760, .top = 5640, .width = 615, .height = 375, .back = kWhite, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label19", .left = 2760, .top = 6000, .width = 615, .height = 375, .back = kWhite, .border = true, .align = Align::Center},
    // The race buttons.
    {.kind = Kind::Button, .name = "C6", .left = 3720, .top = 4560, .width = 855, .height = 375, .text = "出　　走", .visible = false},
    {.kind = Kind::Button, .name = "Command1", .left = 4680, .top = 4560, .width = 975, .height = 375, .text = "精　　算", .visible = false},
    {.kind = Kind::Button, .name = "C7", .left = 5760, .top = 4560, .width = 1095, .height = 375, .text = "次のレース", .visible = false},
    // Money and stake.
    {.kind = Kind::Label, .name = "Label22", .left = 3720, .top = 5280, .width = 1215, .height = 255, .text = "所持金", .back = kSky, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label20", .left = 3720, .top = 5520, .width = 975, .height = 255, .back = kWhite},
    {.kind = Kind::Label, .name = "Label24", .left = 4680, .top = 5520, .width = 255, .height = 255, .text = "円", .back = kWhite},
    {.kind = Kind::Label, .name = "Label23", .left = 5280, .top = 5280, .width = 1215, .height = 255, .text = "賭け金", .back = kSky, .border = true, .align = Align::Center},
    {.kind = Kind::Label, .name = "Label21", .left = 5280, .top = 5520, .width = 975, .height = 255, .back = kWhite},
    {.kind = Kind::Label, .name = "Label25", .left = 6240, .top = 5520, .width = 255, .height = 255, .text = "円", .back = kWhite},
    {.kind = Kind::Button, .name = "Command3", .left = 5400, .top = 6000, .width = 1455, .height = 375, .text = "メニューに戻る"},
    // Movement (1-5), animation (6-10) and the tune (11).
    {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 0},
    {.kind = Kind::Timer, .name = "Timer2", .enabled = false, .interval = 0},
    {.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 0},
    {.kind = Kind::Timer, .name = "Timer4", .enabled = false, .interval = 0},
    {.kind = Kind::Timer, .name = "Timer5", .enabled = false, .interval = 0},
    {.kind = Kind::Timer, .name = "Timer6", .enabled = false, .interval = 60},
    {.kind = Kind::Timer, .name = "Timer7", .enabled = false, .interval = 60},
    {.kind = Kind::Timer, .name = "Timer8", .enabled = false, .interval = 60},
    {.kind = Kind::Timer, .name = "Timer9", .enabled = false, .interval = 60},
    {.kind = Kind::Timer, .name = "Timer10", .enabled = false, .interval = 60},
    {.kind = Kind::Timer, .name = "Timer11", .enabled = false, .interval = 1},
};

}  // namespace gambling::race_layout
