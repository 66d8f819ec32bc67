// Form1: the main window of Quillmere2.
//
// One class, split by region over several files: the controls and menus are created and
// placed in form1_layout.cpp; each region keeps its handlers together in a file of its own
// (form1_chart.cpp, form1_daterep.cpp, form1_resize.cpp, form1_display.cpp, ...). Every
// region that wires handlers to controls does so in a wire... function of its section
// below, called from the constructor in form1_layout.cpp.
//
// The controls are members in the window's own control order: the order in which they
// are declared is the order in which the Resizer walks them.
#pragma once

#include "calendar/resizer.h"
#include "controls/chart_widget.h"
#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/display_routing.h"
#include "controls/form.h"
#include "controls/menu.h"
#include "controls/updown.h"
#include "solunar/dates.h"
#include "solunar/display.h"

#include <QString>

#include <array>
#include <memory>

namespace quillmere {

// The prediction chart as a control of the window.
class ChartControl : public WidgetControl {
public:
  ChartControl(Container &parent, const QString &name, int index = -1)
      : WidgetControl(parent, name, new ChartWidget, index) {}
  ChartWidget &chart() const { return *widgetAs<ChartWidget>(); }
};

// The common dialog of the window: the colour picker of the chart keeps the colour last
// chosen in it during this run; help goes through the module's help service.
struct CommonDialog {
  int Color = 0;
};

class Form1 : public Form {
public:
  Form1();
  ~Form1() override;

  // The design size of the client area, in twips.
  static constexpr double designClientWidth = 9435;
  static constexpr double designClientHeight = 6060;

  // --------------------------------------------------------------------------------------
  // Controls
  // ---- Date
  Frame Dateframe{*this, QStringLiteral("Dateframe")};
  ComboBox Combo1{Dateframe, QStringLiteral("Combo1"), ComboStyle::DropDownList};
  TextBox Text1{Dateframe, QStringLiteral("Text1")};
  UpDown UpDown1{Dateframe, QStringLiteral("UpDown1")};
  TextBox Text10{Dateframe, QStringLiteral("Text10")};
  UpDown UpDown2{Dateframe, QStringLiteral("UpDown2")};
  Label Label10{Dateframe, QStringLiteral("Label10")};
  CommandButton Command7{Dateframe, QStringLiteral("Command7")};

  // ---- Sun
  ControlArray<Frame> Frame50{*this, QStringLiteral("Frame50"), {0}};
  ControlArray<Label> Label24{Frame50(0), QStringLiteral("Label24"), {0}};
  ControlArray<TextBox> Text2{Frame50(0), QStringLiteral("Text2"), {2}};
  ControlArray<Label> Label36{Frame50(0), QStringLiteral("Label36"), {0}};
  ControlArray<TextBox> Text32{Frame50(0), QStringLiteral("Text32"), {2}};
  Label Label11{Frame50(0), QStringLiteral("Label11")};
  Label Label12{Frame50(0), QStringLiteral("Label12")};
  TextBox Text6{Frame50(0), QStringLiteral("Text6")};
  Label Label19{Frame50(0), QStringLiteral("Label19")};

  // ---- Moon
  ControlArray<Frame> Frame5{*this, QStringLiteral("Frame5"), {1}};
  ControlArray<Label> Label21{Frame5(1), QStringLiteral("Label21"), {1}};
  ControlArray<TextBox> Text21{Frame5(1), QStringLiteral("Text21"), {1}};
  ControlArray<Label> Label31{Frame5(1), QStringLiteral("Label31"), {1}};
  ControlArray<TextBox> Text39{Frame5(1), QStringLiteral("Text39"), {1}};
  PictureBox Picture1{Frame5(1), QStringLiteral("Picture1")};
  Image Image3{Picture1, QStringLiteral("Image3")};
  Label Label9{Frame5(1), QStringLiteral("Label9")};
  TextBox Text9{Frame5(1), QStringLiteral("Text9")};
  Label Label14{Frame5(1), QStringLiteral("Label14")};
  Label Label18{Frame5(1), QStringLiteral("Label18")};

  // ---- Lunar distance gauge
  Frame Frame1{*this, QStringLiteral("Frame1")};
  Line Line2{Frame1, QStringLiteral("Line2")};
  Line Line3{Frame1, QStringLiteral("Line3")};
  Line Line4{Frame1, QStringLiteral("Line4")};
  Line Line5{Frame1, QStringLiteral("Line5")};
  Line Line6{Frame1, QStringLiteral("Line6")};
  Line Line7{Frame1, QStringLiteral("Line7")};
  Line Line1{Frame1, QStringLiteral("Line1")};
  Image Image1{Frame1, QStringLiteral("Image1")};
  Image Image2{Frame1, QStringLiteral("Image2")};
  Label Label13{Frame1, QStringLiteral("Label13")};

  // ---- Prediction
  Frame Frame2{*this, QStringLiteral("Frame2")};
  Frame Frame6{Frame2, QStringLiteral("Frame6")};
  ControlArray<Label> Label3{Frame6, QStringLiteral("Label3"), {2}};
  ControlArray<TextBox> Text4{Frame6, QStringLiteral("Text4"), {1}};
  ControlArray<Label> Label2{Frame6, QStringLiteral("Label2"), {2}};
  TextBox Text5{Frame6, QStringLiteral("Text5")};
  ControlArray<Frame> Frame51{Frame2, QStringLiteral("Frame51"), {2}};
  ControlArray<Label> Label1{Frame51(2), QStringLiteral("Label1"), {1}};
  TextBox Text7{Frame51(2), QStringLiteral("Text7")};
  ControlArray<Label> Label4{Frame51(2), QStringLiteral("Label4"), {1}};
  TextBox Text8{Frame51(2), QStringLiteral("Text8")};
  PictureBox Picture2{Frame2, QStringLiteral("Picture2")};
  Image Image5{Picture2, QStringLiteral("Image5")};
  PictureBox Picture4{Frame2, QStringLiteral("Picture4")};
  ControlArray<Label> Label5{Frame2, QStringLiteral("Label5"), {0}};
  PictureBox Picture5{Frame2, QStringLiteral("Picture5")};
  ControlArray<Label> Label6{Frame2, QStringLiteral("Label6"), {0}};
  PictureBox Picture6{Frame2, QStringLiteral("Picture6")};
  ControlArray<Label> Label7{Frame2, QStringLiteral("Label7"), {0}};
  PictureBox Picture7{Frame2, QStringLiteral("Picture7")};
  Label Label8{Frame2, QStringLiteral("Label8")};

  // ---- Chart place: the settings panel lies under the chart
  PictureBox Picture3{*this, QStringLiteral("Picture3")};

  // Settings panel: alarm and tray icons (left column)
  Frame Frame4{Picture3, QStringLiteral("Frame4")};
  OptionButton Option1{Frame4, QStringLiteral("Option1")};
  OptionButton Option2{Frame4, QStringLiteral("Option2")};
  Frame Frame7{Picture3, QStringLiteral("Frame7")};
  ControlArray<Label> Label23{Frame7, QStringLiteral("Label23"), {3}};
  ComboBox Combo2{Frame7, QStringLiteral("Combo2"), ComboStyle::DropDownList};
  TextBox Text12{Frame7, QStringLiteral("Text12")};
  UpDown UpDown4{Frame7, QStringLiteral("UpDown4")};
  ControlArray<Label> Label33{Frame7, QStringLiteral("Label33"), {3}};
  Frame Frame8{Picture3, QStringLiteral("Frame8")};
  CheckBox Check1{Frame8, QStringLiteral("Check1")};
  CheckBox Check2{Frame8, QStringLiteral("Check2")};

  // Settings panel: location (right column)
  Frame Frame9{Picture3, QStringLiteral("Frame9")};
  ComboBox Combo3{Frame9, QStringLiteral("Combo3"), ComboStyle::DropDown};
  CommandButton Command8{Frame9, QStringLiteral("Command8")};
  CommandButton Command9{Frame9, QStringLiteral("Command9")};
  ControlArray<Frame> Frame59{Frame9, QStringLiteral("Frame59"), {3}};
  ControlArray<Label> Label52{Frame59(3), QStringLiteral("Label52"), {2}};
  ControlArray<Label> Label62{Frame59(3), QStringLiteral("Label62"), {2}};
  ControlArray<Label> Label72{Frame59(3), QStringLiteral("Label72"), {2}};
  TextBox Text30{Frame59(3), QStringLiteral("Text30")};
  UpDown UpDown9{Frame59(3), QStringLiteral("UpDown9")};
  TextBox Text20{Frame59(3), QStringLiteral("Text20")};
  UpDown UpDown6{Frame59(3), QStringLiteral("UpDown6")};
  TextBox Text40{Frame59(3), QStringLiteral("Text40")};
  UpDown UpDown10{Frame59(3), QStringLiteral("UpDown10")};
  Frame Frame10{Frame9, QStringLiteral("Frame10")};
  ControlArray<Label> Label56{Frame10, QStringLiteral("Label56"), {1}};
  ControlArray<Label> Label61{Frame10, QStringLiteral("Label61"), {1}};
  ControlArray<Label> Label71{Frame10, QStringLiteral("Label71"), {1}};
  TextBox Text15{Frame10, QStringLiteral("Text15")};
  UpDown UpDown7{Frame10, QStringLiteral("UpDown7")};
  TextBox Text14{Frame10, QStringLiteral("Text14")};
  UpDown UpDown8{Frame10, QStringLiteral("UpDown8")};
  TextBox Text13{Frame10, QStringLiteral("Text13")};
  UpDown UpDown5{Frame10, QStringLiteral("UpDown5")};

  // Settings panel: time zone (in the location frame)
  ControlArray<Label> Label40{Frame9, QStringLiteral("Label40"), {0}};
  Label Label16{Frame9, QStringLiteral("Label16")};
  Label Label17{Frame9, QStringLiteral("Label17")};
  TextBox Text17{Frame9, QStringLiteral("Text17")};
  UpDown UpDown11{Frame9, QStringLiteral("UpDown11")};
  Label Label15{Frame9, QStringLiteral("Label15")};
  TextBox Text16{Frame9, QStringLiteral("Text16")};
  CheckBox Check3{Frame9, QStringLiteral("Check3")};

  // Settings panel: buttons along the bottom
  CommandButton Command4{Picture3, QStringLiteral("Command4")};
  CommandButton Command2{Picture3, QStringLiteral("Command2")};
  CommandButton Command5{Picture3, QStringLiteral("Command5")};
  CommandButton Command6{Picture3, QStringLiteral("Command6")};

  // The chart covers the panel while it is shown; its selected-date boxes lie on it.
  ControlArray<ChartControl> MSChart1{Picture3, QStringLiteral("MSChart1"), {0}};
  TextBox Text18{Picture3, QStringLiteral("Text18"), TextBoxStyle::MultiLine};
  TextBox Text3{Picture3, QStringLiteral("Text3")};

  // ---- Graph days
  Frame Frame3{*this, QStringLiteral("Frame3")};
  ControlArray<TextBox> Text11{Frame3, QStringLiteral("Text11"), {0}};
  UpDown UpDown3{Frame3, QStringLiteral("UpDown3")};

  // ---- Buttons
  CommandButton Command1{*this, QStringLiteral("Command1")};
  CommandButton Command3{*this, QStringLiteral("Command3")};

  CommonDialog CommonDialog1;

  // --------------------------------------------------------------------------------------
  // Menus
  Menu mnuGraphs{*this, QStringLiteral("mnuGraphs"), QStringLiteral("&Graphs")};
  MenuItem mnu3dbar{mnuGraphs, QStringLiteral("mnu3dbar"), QStringLiteral("&3D Bar")};
  MenuItem mnu2dbar{mnuGraphs, QStringLiteral("mnu2dbar"), QStringLiteral("&2D Bar")};
  MenuItem mn3dline{mnuGraphs, QStringLiteral("mn3dline"), QStringLiteral("3&D Line")};
  MenuItem mnu2dline{mnuGraphs, QStringLiteral("mnu2dline"), QStringLiteral("2D &Line")};
  MenuItem mnu3darea{mnuGraphs, QStringLiteral("mnu3darea"), QStringLiteral("3D &Area")};
  MenuItem mnu2darea{mnuGraphs, QStringLiteral("mnu2darea"), QStringLiteral("2D A&rea")};
  MenuItem mnu3dstep{mnuGraphs, QStringLiteral("mnu3dstep"), QStringLiteral("3D &Step")};
  MenuItem mnu2dstep{mnuGraphs, QStringLiteral("mnu2dstep"), QStringLiteral("2D S&tep")};
  MenuItem mnubarrty{mnuGraphs, QStringLiteral("mnubarrty"), QStringLiteral("-")};
  MenuItem mnubackcol{mnuGraphs, QStringLiteral("mnubackcol"), QStringLiteral("&Background Color")};

  Menu mnuSettings{*this, QStringLiteral("mnuSettings"), QStringLiteral("&Settings")};
  MenuItem mnualarm{mnuSettings, QStringLiteral("mnualarm"), QStringLiteral("&Program Settings")};
  MenuItem mnuregional{mnuSettings, QStringLiteral("mnuregional"),
                       QStringLiteral("R&egional Settings")};
  MenuItem mnubary{mnuSettings, QStringLiteral("mnubary"), QStringLiteral("-")};
  MenuItem mnudaterep{mnuSettings, QStringLiteral("mnudaterep"),
                      QStringLiteral("&Date Representation")};
  MenuItem mnurevmoon{mnuSettings, QStringLiteral("mnurevmoon"),
                      QStringLiteral("&Reverse Moon Image")};
  MenuItem mnubar{mnuSettings, QStringLiteral("mnubar"), QStringLiteral("-")};
  MenuItem mnutextip{mnuSettings, QStringLiteral("mnutextip"), QStringLiteral("Show &Text Tips")};

  MenuItem mnuprintcal{*this, QStringLiteral("mnuprintcal"), QStringLiteral("&Print Calendar")};

  Menu mnuhelp{*this, QStringLiteral("mnuhelp"), QStringLiteral("&Help")};
  MenuItem mnuhelptopics{mnuhelp, QStringLiteral("mnuhelptopics"), QStringLiteral("&Help Topics")};
  MenuItem mnubar1{mnuhelp, QStringLiteral("mnubar1"), QStringLiteral("-")};
  MenuItem mnuabout{mnuhelp, QStringLiteral("mnuabout"), QStringLiteral("&About")};

  // The chart-type items in the order of their chart-type numbers 0 to 7.
  std::array<MenuItem *, 8> chartTypeItems() {
    return {&mnu3dbar,  &mnu2dbar,  &mn3dline,  &mnu2dline,
            &mnu3darea, &mnu2darea, &mnu3dstep, &mnu2dstep};
  }

  ChartWidget &chart() const { return MSChart1(0).chart(); }

  // --------------------------------------------------------------------------------------
  // Proportional resizing
  std::unique_ptr<Resizer> CResize;
  // Runs on every change of the window's size or state (and from tests).
  void Form_Resize() override;
  void CResize_ResizeError(std::int32_t &ErrCode, QString &ErrDesc);
  // A new Resizer for this window, its ResizeError answered by CResize_ResizeError.
  void replaceResizer();

  // --------------------------------------------------------------------------------------
  // Prediction chart
  // The number of chart days the date routines use, and the range the chart offers.
  int graphday = 0;
  static constexpr int fewestChartDays = 2;
  static constexpr int mostChartDays = 60;
  static constexpr int defaultChartDays = 15;
  // The chart's backdrop colour as upper-case hexadecimal digits without leading zeros.
  QString ahha;

  // The chart fill: one row per day for `count` days from the date of datetext, each with
  // its day/month label (month first while monthfirst) and its prediction. Leaves workdate
  // on the last chart day and the day's results in the shared state. The count is held
  // to the 2 to 60 days the chart offers.
  void fillChart(int count);
  void graph();
  // The graph-days check of the Enter key and of the box losing the focus.
  void checkGraphDays();
  void convertrgb();
  void menuclrcheck();
  // Makes the chart type `type` (0 to 7) current and ticks its item.
  void chooseChartType(int type);

  void Text11_KeyPress(int Index, int &KeyAscii);
  void Text11_LostFocus(int Index);
  void UpDown3_Change();
  void mnu3dbar_Click() { chooseChartType(ChartWidget::Bar3d); }
  void mnu2dbar_Click() { chooseChartType(ChartWidget::Bar2d); }
  void mn3dline_Click() { chooseChartType(ChartWidget::Line3d); }
  void mnu2dline_Click() { chooseChartType(ChartWidget::Line2d); }
  void mnu3darea_Click() { chooseChartType(ChartWidget::Area3d); }
  void mnu2darea_Click() { chooseChartType(ChartWidget::Area2d); }
  void mnu3dstep_Click() { chooseChartType(ChartWidget::Step3d); }
  void mnu2dstep_Click() { chooseChartType(ChartWidget::Step2d); }
  void mnubackcol_Click();
  void MSChart1_PointSelected(int Index, int Series, int DataPoint, int MouseFlags, int &Cancel);
  void MSChart1_PlotSelected(int Index);
  void MSChart1_PlotActivated(int Index);
  void MSChart1_LostFocus(int Index);

  // --------------------------------------------------------------------------------------
  // Date-entry order
  // True while the window loads, until its datrep returns.
  bool starty = false;
  void datrep();
  void mnudaterep_Click() { datrep(); }
  // What the window's load does for the date order: starty set, hscale 1, monthfirst from
  // the stored daterep, datrep, starty cleared.
  void restoreDateOrder();

  // --------------------------------------------------------------------------------------
  // Settings panel and time zone
  // The offset about to be applied, input and output of gmtadj.
  QString value;
  // True while the offset in Text17 was entered by hand and is not the computer's.
  bool timebol = false;
  // The computer's offset from Greenwich in hours, east positive, and its zone name, as the
  // last ZoneOffsetMinutes found them.
  double zoneoffsethours = 0.0;
  QString zonename;

  // A number as the panel writes it: the shortest decimal form with "." as the point
  // (10, 9.5, -3.5, 5.75).
  static QString numberText(double number);

  // Time zone (form1_timezone.cpp).
  void ZoneOffsetMinutes();
  void gmtadj();
  // The plus sign stands before the offset box for a positive offset only.
  void showOffsetSign();
  void UpDown11_UpClick();
  void UpDown11_DownClick();
  void Text17_KeyPress(int &KeyAscii);
  void Check3_Click();

  // Settings panel (form1_settings.cpp).
  void settings();
  void checklatlon();
  void mnualarm_Click();
  void Command2_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Option1_Click();
  void Option2_Click();
  void Combo2_Click();
  // The change handlers of the panel's boxes, Text17's included, all enable "&Apply ".
  void panelBox_Change();
  void UpDown9_Change();
  void UpDown6_Change();
  void UpDown7_Change();
  void UpDown8_Change();
  void UpDown10_Change();
  void UpDown5_Change();
  void wireTimeZone();
  void wireSettingsPanel();
  // The alarm's controls that "&Activated" enables and "&Deactivated" disables.
  std::array<Control *, 6> alarmControls();
  // A coordinate spinner's step past either end of 0 to `highest` goes round to the other.
  void wrapCoordinate(TextBox &box, UpDown &spinner, int highest);
  // A letter spinner's step turns `first` into `second` and anything else into `first`.
  void toggleLetter(TextBox &box, UpDown &spinner, const QString &first, const QString &second);

  // --------------------------------------------------------------------------------------
  // Tool tips (form1_tooltips.cpp)
  void tooltipsshow();
  void tooltipss();
  void mnutextip_Click();
  // With the tips on, gives the fish picture the tip of the prediction word in the results.
  void predictionTip();
  void wireToolTips();

  // --------------------------------------------------------------------------------------
  // Load, exit and focus parking
  bool errorflag = false;
  bool startflag = false;
  solunar::Date MyDate = solunar::emptyDate;
  QString myday;
  QString myyear;
  int myweekday = 0;
  int al = 0;
  // How "&Exit" ends the program once the window has unloaded: the program stops its
  // event loop; tests record the call. Unset, the running event loop is left.
  std::function<void()> endProgram;

  void Form_Load() override;
  void Form_Unload(int &Cancel) override;
  // Label10 := the name of weekday myweekday (1 Sunday ... 7 Saturday), empty otherwise.
  void weakday();
  void Command3_Click();
  // Clicks on the background and on these frames park the focus on the day spinner.
  void Form_Click() override;
  void Frame1_Click();
  void Frame2_Click();
  void Frame3_Click();
  void Frame5_Click(int Index);
  void Frame6_Click();
  void wireLoadAndExit();

  // --------------------------------------------------------------------------------------
  // Full refresh
  // Recomputes the whole view from the store and the date boxes.
  void Activateform();
  void Form_Activate() override;

  // --------------------------------------------------------------------------------------
  // Date navigation
  // A double click on a chart day makes it the displayed date.
  void MSChart1_PointActivated(int Index, int Series, int DataPoint, int MouseFlags, int &Cancel);
  // Brings the date boxes to a real date from 1 January 1901 to 31 December 2200 and
  // recomputes the displayed date's view; nothing is stored.
  void datechanged();
  void UpDown1_Change();
  void Text1_KeyDown(int &KeyCode, int Shift);
  void Text1_KeyPress(int &KeyAscii);
  void Combo1_Click();
  void Combo1_LostFocus();
  void Text10_Change();
  void Text10_GotFocus();
  void Text10_KeyPress(int &KeyAscii);
  void Command7_Click();
  void wireDateNavigation();
  // The day box, the month list and the year box joined by blanks ("21 March 1999").
  QString shownDateText() const;
  // The distance step: workdate back on the displayed day, which majorminor left one day
  // later, then lundist.
  void showDistance();
  // The year box's number held to 1901..2200.
  int shownYear() const;
  // The phase tables that serve the month and the year the boxes show.
  void phaseTablesForShownYear();
  // The roll-over of a date step: year held to 1901..2200, day 0 to the last day of the
  // month before, a day the month lacks to the 1st of the next; sets datetext and workdate.
  void rollDateBoxes();
  // What the displayed date itself decides: "&Today", the equinox or solstice mark and the
  // weekday.
  void showDateMarks(solunar::Date shown);
  // calcmoon, the moon picture, prediction and age, and Sunriseset of the displayed date.
  void computeShownDay();

  // --------------------------------------------------------------------------------------
  // Fishing journal (form1_journal.cpp)
  // "&Journal": opens the journal beside the window, or brings it to the front.
  void Command1_Click();
  // The journal closes with the main window.
  void closeJournal();
  void wireJournal();

  // --------------------------------------------------------------------------------------
  // Saved locations (form1_locations.cpp)
  // The most names the list reads at load: a stored count beyond any real list (a damaged
  // or hand-edited file) must not keep the window from opening.
  static constexpr int mostSavedLocations = 10000;
  // A location was chosen in the list: its stored values fill the panel's boxes.
  void Combo3_Click();
  // "Save": lists a new name and stores the seven boxes as they stand under the name.
  void Command8_Click();
  // "Delete": removes the name's values and, for a name chosen from the list, the name.
  void Command9_Click();
  void wireLocations();

  // --------------------------------------------------------------------------------------
  // Menu commands (form1_menus.cpp)
  void mnuhelptopics_Click();
  void mnuregional_Click();
  void mnurevmoon_Click();
  void mnuabout_Click();
  void wireMenuCommands();

  // --------------------------------------------------------------------------------------
  // Calendar printing (form1_print.cpp)
  // Opens the print dialog, or brings it to the front with what the user changed in it.
  void mnuprintcal_Click();
  void wirePrinting();

  // --------------------------------------------------------------------------------------
  // Solunar display
  // The calculations write the window's boxes through this table (roles in
  // solunar/display.h); the window hands it to the program's solunar state.
  solunar::SolunarDisplay &display() { return display_; }
  // The journal window receives the journal-mode caption while it is open; null for none.
  void setJournalDisplay(solunar::SolunarDisplay *journal);

private:
  // Creation of every control's design values and positions (form1_layout.cpp).
  void layoutDate();
  void layoutSunAndMoon();
  void layoutGauge();
  void layoutPrediction();
  void layoutChartPlace();
  void layoutSettingsPanel();
  void layoutMenus();
  // The distance gauge's scale lines for the gauge line's horizontal factor (hscale).
  void placeGaugeScale(double scale);

  // Handler wiring, one function per region.
  void wireChart();
  void wireDateOrder();

  // Lists the control behind each display role (form1_display.cpp).
  void routeDisplay();

  // Its scale factor is the module's hscale.
  DisplayRouting display_;
  // Set while a month the user chose moves the focus on from the month list.
  bool choosingMonth_ = false;
};

} // namespace quillmere
