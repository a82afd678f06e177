// Form4: the chapter viewer.
#pragma once

#include "Window.h"
#include "app/CuePlayer.h"
#include "platform/richtext/RichEdit.h"

#include <array>

namespace zetron {

class HotSpot;
class Picture;
class Shape;
class TextLabel;

namespace content {
struct Chapter;
}

class TForm4 : public Window {
    Q_OBJECT
public:
    explicit TForm4(Services& services);

    // Chapter starts: each loads its chapter at page 1 and enables the viewer; the caller
    // shows the window. A mode other than 0 selects the narrated films.
    void zacznij_his(int mode);
    void zacznij_wnetrze(int mode);
    void zacznij_mysz(int mode);
    void zacznij_druk(int mode);
    void zacznij_masowe(int mode);
    void zacznij_sys(int mode);
    void zacznij_moni(int mode);
    void zacznij_multi(int mode);

    void Czysc_podmenu();     // hides the eight section bullets
    void DrawPage(int page);  // page text and illustration of page number `page` (from 1)

    void Prawa();             // one page forward
    void Lewa();              // one page back
    void Ustaw(int k);        // PageIndex := k, then one page forward: shows page k + 2
    void Klik_Prawo();        // the forward button
    void Klik_Lewo();         // the back button

    void Dzwiek(const QString& name); // plays a cue of the viewer's table, sets the latch

    // Viewer state.
    QString ChapterFolder;    // "kt_01\" ...
    QString FilmFolder;       // "mov\" or "mov_spk\"
    int PageIndex = 0;        // page on show, from 0
    int LastPageIndex = 0;
    int ChapterId = 0;        // 1..7 or 10
    int FilmOnPage = 0;
    int PictureOnPage = 0;
    QString PrintPrompt;      // question of the print confirmation
    QString PrintTitle;       // its title
    QString PicturePath;      // the extra picture last handed to the picture window
    QString PictureCaption;
    bool CuePlayed = false;   // the viewer's cue latch

    // Controls, bottom to top.
    Picture* Image1;          // window artwork: title box and the eight round buttons
    Picture* Image2;          // page area; the page text is drawn into its bitmap
    Picture* Image3;          // the blank page, never shown
    Picture* Image4;          // illustration of the page on show
    Picture* Image5;          // highlight: help
    Picture* Image6;          // highlight: about
    Picture* Image7;          // highlight: main menu
    HotSpot* Label1;          // help button
    HotSpot* Label2;          // about button
    HotSpot* Label3;          // main-menu button
    Picture* Image8;          // highlight: back
    Picture* Image9;          // highlight: print
    Picture* Image10;         // highlight: forward
    HotSpot* Label4;          // back button
    HotSpot* Label5;          // print button
    HotSpot* Label6;          // forward button
    Picture* Image11;         // section panel: history
    Picture* Image12;         // section panel: monitor
    Picture* Image13;         // section panel: keyboard and mouse
    Picture* Image14;         // section panel: printer and scanner
    Picture* Image15;         // section panel: mass storage
    Picture* Image25;         // highlight: films
    HotSpot* Label15;         // films button
    Picture* Image26;         // section panel: multimedia
    Picture* Image27;         // section panel: operating system
    TextLabel* Label16;       // chapter title in the title box
    Picture* Image31;         // highlight: pictures
    HotSpot* Label18;         // pictures button
    Shape* Shape1;            // cover of the films button
    Shape* Shape2;            // cover of the pictures button
    Shape* Shape3;            // cover of the forward button
    Shape* Shape4;            // cover of the back button
    Picture* Image24;         // section panel: interior
    std::array<Picture*, 8> Bullets;   // Image16 .. Image23, bullet of Label7 .. Label14
    std::array<HotSpot*, 8> Links;     // Label7 .. Label14, the section links
    richtext::RichEdit RichEdit1;      // holds the text of the page being drawn
    MediaPlayer* MediaPlayer1;         // page films
    MediaPlayer* MediaPlayer2;         // sound cues

    // The film area over the illustration.
    static constexpr QRect kFilmArea{3, 94, 420, 336};

    Picture* sectionPanel(int number) const; // Image11 .. Image15, Image24, Image26, Image27
    Picture* bullet(int label) const { return Bullets[label - 7]; }
    HotSpot* link(int label) const { return Links[label - 7]; }

private:
    void startChapter(const content::Chapter& chapter, int mode);
    void UpdateMediaButtons();
    void closeFilm();
    void sectionJump(int label);

    // Click handlers.
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label15Click();
    void MediaPlayer1Notify();

    // Hover handlers.
    void showOnly(Picture* lit, std::initializer_list<Picture*> group);
    void hideHighlights();
    void hoverButton(int label);
    void hoverLink(int label);
    void hoverBackground(bool includingPictures);

    void buildSectionPanels();

    CuePlayer m_cues;
};

} // namespace zetron
