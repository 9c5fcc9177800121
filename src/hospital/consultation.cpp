#include "hospital/consultation.h"

#include <array>

#include "hospital/menu.h"
#include "hospital/scripts/scripts.h"
#include "hospital/title.h"

namespace hospital {
namespace {
using app::ControlDesc;
using app::Kind;

constexpr const char* kWaiting = "どうぞ、お入りくださ～い。";

struct Rect {
  int l, t, w, h;
};
struct Geometry {
  int width, height;
  Rect p1, t1, c1, c2, c3, c4;
};
struct Extra {
  std::string_view name;
  std::string_view picture;
  Rect at{};  // zero: the place of P1
};

constexpr ControlDesc Box(std::string_view name, Rect r, std::string_view picture, bool visible) {
  return {.kind = Kind::PictureBox, .name = name, .left = r.l, .top = r.t, .width = r.w,
          .height = r.h, .border = true, .visible = visible, .picture = picture};
}
constexpr ControlDesc Btn(std::string_view name, Rect r, std::string_view text, bool visible,
                          bool enabled = true) {
  return {.kind = Kind::Button, .name = name, .left = r.l, .top = r.t, .width = r.w,
          .height = r.h, .text = text, .visible = visible, .enabled = enabled};
}

template <std::size_t E>
constexpr std::array<ControlDesc, 6 + E> Layout(const Geometry& g, bool sample,
                                                std::array<Extra, E> extras) {
  std::array<ControlDesc, 6 + E> c{};
  c[0] = Box("P1", g.p1, sample ? "entrance" : "", true);
  std::size_t i = 1;
  for (const Extra& e : extras) c[i++] = Box(e.name, e.at.w ? e.at : g.p1, e.picture, false);
  c[i++] = {.kind = Kind::TextBox, .name = "T1", .left = g.t1.l, .top = g.t1.t, .width = g.t1.w,
            .height = g.t1.h, .border = true, .multiline = true};
  c[i++] = Btn("C1", g.c1, sample ? "話　　す" : "話す", false);
  c[i++] = Btn("C2", g.c2, "相手が話す", false, false);
  c[i++] = Btn("C3", g.c3, sample ? "入　　る" : "入る", true);
  c[i++] = Btn("C4", g.c4, "終了（戻る）", sample);
  return c;
}

constexpr app::FormDesc Desc(std::string_view name, std::string_view caption, const Geometry& g,
                             std::span<const ControlDesc> controls) {
  return {.name = name, .caption = caption, .client_width = g.width, .client_height = g.height,
          .back = game::kPink, .icon = game::kAppIcon, .close_box = true, .controls = controls};
}

// Rows: client size, P1, T1, C1, C2, C3, C4.
constexpr Geometry kG8{7230, 4710, {360, 120, 3135, 2295}, {240, 2520, 6735, 2055},
                       {3720, 960, 1575, 375}, {3720, 1440, 1575, 375},
                       {3720, 2040, 1575, 375}, {5520, 2040, 1455, 375}};
constexpr Geometry kG10{7110, 4605, {360, 120, 3135, 2295}, {240, 2520, 6615, 1935},
                        {3720, 1080, 1455, 375}, {3720, 1560, 1455, 375},
                        {3720, 2040, 1455, 375}, {5520, 2040, 1335, 375}};
constexpr Geometry kG11{7020, 4605, {240, 120, 3135, 2295}, {240, 2520, 6615, 1935},
                        {3600, 1080, 1455, 375}, {3600, 1560, 1455, 375},
                        {3600, 2040, 1455, 375}, {5280, 2040, 1455, 375}};
constexpr Geometry kG12{7380, 4620, {240, 120, 3135, 2295}, {240, 2520, 6855, 1935},
                        {3720, 1080, 1575, 375}, {3720, 1560, 1575, 375},
                        {3720, 2040, 1575, 375}, {5520, 2040, 1575, 375}};
constexpr Geometry kG13{7155, 4605, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5520, 2040, 1455, 375}};
constexpr Geometry kG14{7170, 4635, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG15{7155, 4620, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG16{7140, 4605, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG17{7080, 4620, {120, 120, 3135, 2295}, {120, 2520, 6735, 1935},
                        {3480, 1080, 1575, 375}, {3480, 1560, 1575, 375},
                        {3480, 2040, 1575, 375}, {5280, 2040, 1575, 375}};
constexpr Geometry kG18{7125, 4635, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG19{7155, 4620, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG20{7215, 4620, {240, 120, 3135, 2295}, {240, 2520, 6735, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG21{7110, 4620, {120, 120, 3135, 2175}, {120, 2520, 6855, 1935},
                        {3480, 960, 1695, 375}, {3480, 1440, 1695, 375},
                        {3480, 1920, 1695, 375}, {5400, 1920, 1575, 375}};

constexpr auto kL8 = Layout<3>(kG8, true, {{{"P2", "doctor_old"},
                                            {"Picture1", "sample_question1"},
                                            {"Picture2", "sample_question2"}}});
constexpr auto kL10 = Layout<0>(kG10, false, {});
constexpr auto kL11 = Layout<0>(kG11, false, {});
constexpr auto kL12 = Layout<0>(kG12, false, {});
constexpr auto kL13 = Layout<4>(kG13, false, {{{"P2", "articles_p2"}, {"P3", "doctor_woman"},
                                               {"P4", "articles_p4"}, {"P5", "articles_p5"}}});
constexpr auto kL14 = Layout<5>(kG14, false, {{{"P2", "perfect_p2"}, {"P3", "perfect_p3"},
                                               {"P4", "perfect_p4"}, {"P5", "perfect_p5"},
                                               {"P6", "perfect_p6"}}});
constexpr auto kL15 = Layout<4>(kG15, false, {{{"P2", "auxiliary_p2"},
                                               {"P3", "auxiliary_p3", {3240, 120, 3135, 2295}},
                                               {"P4", "auxiliary_p4"}, {"P5", "auxiliary_p5"}}});
constexpr auto kL16 = Layout<2>(kG16, false, {{{"P2", "doctor_man"}, {"P3", "gerund_p3"}}});
constexpr auto kL17 = Layout<0>(kG17, false, {});
constexpr auto kL18 = Layout<0>(kG18, false, {});
constexpr auto kL19 = Layout<0>(kG19, false, {});
constexpr auto kL20 = Layout<0>(kG20, false, {});
constexpr auto kL21 = Layout<0>(kG21, false, {});

constexpr app::FormDesc kD8 = Desc("Form8", "サービス診療", kG8, kL8);
constexpr app::FormDesc kD10 = Desc("Form10", "第２文型科診療", kG10, kL10);
constexpr app::FormDesc kD11 = Desc("Form11", "第１文型科診療", kG11, kL11);
constexpr app::FormDesc kD12 = Desc("Form12", "第３文型科診療", kG12, kL12);
constexpr app::FormDesc kD13 = Desc("Form13", "冠詞科診療", kG13, kL13);
constexpr app::FormDesc kD14 = Desc("Form14", "完了時制科診療", kG14, kL14);
constexpr app::FormDesc kD15 = Desc("Form15", "助動詞科診療", kG15, kL15);
constexpr app::FormDesc kD16 = Desc("Form16", "動名詞科診療", kG16, kL16);
constexpr app::FormDesc kD17 = Desc("Form17", "形容詞句科診療", kG17, kL17);
constexpr app::FormDesc kD18 = Desc("Form18", "関係代名詞科診療", kG18, kL18);
constexpr app::FormDesc kD19 = Desc("Form19", "関係副詞科診療", kG19, kL19);
constexpr app::FormDesc kD20 = Desc("Form20", "名詞節科診療", kG20, kL20);
constexpr app::FormDesc kD21 = Desc("Form21", "副詞節科診療", kG21, kL21);

constexpr std::string_view kX8[] = {"P2", "Picture1", "Picture2"};
constexpr std::string_view kX13[] = {"P2", "P3", "P4", "P5"};
constexpr std::string_view kX14[] = {"P2", "P3", "P4", "P5", "P6"};
constexpr std::string_view kX16[] = {"P2", "P3"};

using D = Doctor;
const ConsultationSetup kS8{kD8, D::Old, true, "P2", kX8, scripts::kFreeSample, 0, true};
const ConsultationSetup kS10{kD10, D::Old, false, "P2", {}, scripts::kPattern2, 1, false};
const ConsultationSetup kS11{kD11, D::Old, false, "P2", {}, scripts::kPattern1, 1, false};
const ConsultationSetup kS12{kD12, D::Old, false, "P2", {}, scripts::kPattern3, 1, false};
const ConsultationSetup kS13{kD13, D::Woman, true, "P3", kX13, scripts::kArticles, 1, false};
const ConsultationSetup kS14{kD14, D::Woman, false, "P3", kX14, scripts::kPerfect, 2, false};
const ConsultationSetup kS15{kD15, D::Woman, false, "P3", kX13, scripts::kAuxiliary, 2, false, true};
const ConsultationSetup kS16{kD16, D::Man, true, "P2", kX16, scripts::kGerund, 2, false};
const ConsultationSetup kS17{kD17, D::Man, false, "P2", {}, scripts::kAdjectivePhrase, 2, false};
const ConsultationSetup kS18{kD18, D::Old, false, "P2", {}, scripts::kRelativePronoun, 2, false};
const ConsultationSetup kS19{kD19, D::Old, false, "P2", {}, scripts::kRelativeAdverb, 2, false};
const ConsultationSetup kS20{kD20, D::Woman, false, "P3", {}, scripts::kNounClause, 2, false};
const ConsultationSetup kS21{kD21, D::Woman, false, "P3", {}, scripts::kAdverbClause, 2, false};

const ConsultationSetup* const kAll[] = {&kS8,  &kS10, &kS11, &kS12, &kS13, &kS14, &kS15,
                                         &kS16, &kS17, &kS18, &kS19, &kS20, &kS21};

const char* Greeting(Doctor d) {
  switch (d) {
    case Doctor::Old: return "どうしたのじゃ？";
    case Doctor::Woman: return "どうしたの？";
    case Doctor::Man: return "どうしました？";
  }
  return "";
}
}  // namespace

std::span<const ConsultationSetup* const> AllConsultations() { return kAll; }

Consultation::Consultation(app::App& app, const ConsultationSetup& setup)
    : GameForm(app, setup.desc), setup_(setup), engine_(*this, setup.script, setup.stock_replies) {
  // Until a department's script is written its talk buttons do nothing.
  if (!setup.script.empty()) {
    on_click("C1", [this] { C1_Click(); });
    on_click("C2", [this] { C2_Click(); });
  }
  on_click("C3", [this] { C3_Click(); });
  on_click("C4", [this] { C4_Click(); });
}

void Consultation::Form_Load() {
  if (!setup_.free_sample) (*this)["P1"].set_picture(other<Form8>()["P1"].picture());
  (*this)["T1"].set_text(kWaiting);
}

app::Form& Consultation::lender() const {
  switch (setup_.doctor) {
    case Doctor::Old: return app().form("Form8");
    case Doctor::Woman: return app().form("Form13");
    case Doctor::Man: return app().form("Form16");
  }
  return app().form("Form8");
}

void Consultation::C3_Click() {
  auto& f = *this;
  f["C1"].set_visible(true);
  f["C2"].set_visible(true);
  if (!setup_.free_sample) f["C4"].set_visible(true);
  f["C3"].set_visible(false);
  if (setup_.own_doctor) {
    f["P1"].set_visible(false);
    f[setup_.doctor_box].set_visible(true);
  } else {
    f["P1"].set_picture(lender()[setup_.doctor_box].picture());
  }
  f["T1"].set_text(Greeting(setup_.doctor));
}

void Consultation::C4_Click() {
  auto& f = *this;
  if (setup_.widens) {
    f["C1"].set_left(3600);
    f["C2"].set_left(3600);
    f["C4"].set_left(5400);
    set_width(7250);
  }
  for (std::string_view box : setup_.extra) f[box].set_visible(false);
  f["P1"].set_visible(true);
  if (!setup_.free_sample) f["P1"].set_picture(other<Form8>()["P1"].picture());
  if (setup_.free_sample)
    app().switch_to(*this, other<Form1>());
  else
    app().switch_to(*this, other<Form4>());
  f["C1"].set_enabled(true);
  f["C2"].set_enabled(false);
  f["C1"].set_visible(false);
  f["C2"].set_visible(false);
  f["C3"].set_visible(true);
  if (!setup_.free_sample) f["C4"].set_visible(false);
  f["T1"].set_text(kWaiting);
  engine_.ScriptStep = 0;
}

#define HOSPITAL_CONSULTATION(N) \
  Form##N::Form##N(app::App& app) : Consultation(app, kS##N) {}
HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION

}  // namespace hospital
