// Form4: the chapter viewer.
#pragma once

#include "Window.h"
#include "platform/CuePlayer.h"
#include "platform/richtext/RichEdit.h"

#include <array>
#include <map>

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

    // Loads a chapter of the catalogue at page 1 and enables the viewer; the caller shows
    // the window. A mode other than 0 selects the narrated films.
    void startChapter(const content::Chapter& chapter, int mode);
    // The chapter starts by their own names, each onto its row of the catalogue.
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

    // What the picture window, printing and the tests read of the viewer.
    const QString& ChapterFolder() const { return m_chapterFolder; } // "kt_01\" ...
    const QString& FilmFolder() const { return m_filmFolder; }       // "mov\" or "mov_spk\"
    int PageIndex() const { return m_pageIndex; }                    // page on show, from 0
    int LastPageIndex() const { return m_lastPageIndex; }
    int ChapterId() const { return m_chapterId; }                    // 1..7 or 10
    int FilmOnPage() const { return m_filmOnPage; }
    int PictureOnPage() const { return m_pictureOnPage; }
    const QString& PrintPrompt() const { return m_printPrompt; }     // question of the print confirmation
    const QString& PrintTitle() const { return m_printTitle; }       // its title
    const QString& PicturePath() const { return m_picturePath; }     // extra picture last handed on
    const QString& PictureCaption() const { return m_pictureCaption; }
    bool CuePlayed() const { return m_latch.CuePlayed(); }
    const QImage& illustration() const;                              // the picture of Image4
    const richtext::RichEdit& RichEdit1() const { return m_richEdit; } // the text of the page drawn

    // The film area over the illustration.
    static constexpr QRect kFilmArea{3, 94, 420, 336};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateMediaButtons();
    void offerFilmsButton();
    void closeFilm();
    void sectionJump(int label);
    Picture* sectionPanel(int number) const; // Image11 .. Image15, Image24, Image26, Image27

    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label5Click();
    void Label15Click();
    void Label18Click();
    void MediaPlayer1Notify();

    void buildSectionPanels();
    void declareHoverRules();

    // Viewer state.
    QString m_chapterFolder;
    QString m_filmFolder;
    int m_pageIndex = 0;
    int m_lastPageIndex = 0;
    int m_chapterId = 0;
    int m_filmOnPage = 0;
    int m_pictureOnPage = 0;
    QString m_printPrompt;
    QString m_printTitle;
    QString m_picturePath;
    QString m_pictureCaption;
    CueLatch m_latch;

    // The controls the code reads; the rest are reached through the layout table.
    Picture* m_background = nullptr;     // Image1: title box and the eight round buttons
    Picture* m_page = nullptr;           // Image2: the page area; the page text is drawn into its bitmap
    Picture* m_blankPage = nullptr;      // Image3: the blank page, never shown
    Picture* m_illustration = nullptr;   // Image4: the illustration of the page on show
    Picture* m_helpLit = nullptr;        // Image5
    Picture* m_aboutLit = nullptr;       // Image6
    Picture* m_menuLit = nullptr;        // Image7
    Picture* m_backLit = nullptr;        // Image8
    Picture* m_forwardLit = nullptr;     // Image10
    Picture* m_filmsLit = nullptr;       // Image25
    HotSpot* m_filmsButton = nullptr;    // Label15
    Picture* m_picturesLit = nullptr;    // Image31
    HotSpot* m_picturesButton = nullptr; // Label18
    TextLabel* m_title = nullptr;        // Label16: the chapter's title in the title box
    Shape* m_filmsCover = nullptr;       // Shape1: covers the films button
    Shape* m_picturesCover = nullptr;    // Shape2: covers the pictures button
    Shape* m_forwardCover = nullptr;     // Shape3: covers the forward button
    Shape* m_backCover = nullptr;        // Shape4: covers the back button
    std::map<int, Picture*> m_panels;    // the section panels by their number: Image11 .. Image15, Image24, 26, 27
    std::array<Picture*, 8> m_bullets{}; // Image16 .. Image23, the bullets of Label7 .. Label14
    std::array<HotSpot*, 8> m_links{};   // Label7 .. Label14, the section links
    richtext::RichEdit m_richEdit;     // RichEdit1: holds the text of the page being drawn
    MediaPlayer* MediaPlayer1;         // page films
    MediaPlayer* MediaPlayer2;         // sound cues
    CuePlayer m_cues;
};

} // namespace zetron
