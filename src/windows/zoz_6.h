// Form6: the index table and the picture window.
#pragma once

#include "Window.h"

#include <QImage>

namespace zetron {

class HotSpot;
class IndexRows;
class Picture;
class Shape;
class StringGrid;
class TextLabel;

class TForm6 : public Window {
    Q_OBJECT
public:
    explicit TForm6(Services& services);

    // Index mode. The main menu opens the index with Start_Indeks(FilmMode), then
    // Odswierz_Tabele1(), then shows the window; the main menu stays disabled until the
    // index is closed or jumps into a chapter.
    void Start_Indeks(int filmMode);
    void Odswierz_Tabele1();  // reads the index file into the table

    // Picture mode: loads the bitmap `fileName` (a name of the content folder) with `caption`
    // as the title and disables the chapter viewer; the caller then shows the window. Throws
    // FileError, before anything of the viewer changes, when the bitmap cannot be loaded.
    void P_start(const QString& fileName, const QString& caption);

    // What the tests read.
    int IndexFilmMode() const { return m_indexFilmMode; }
    bool HoldsPicture() const { return !m_picture.isNull(); } // PicBitmap is held
    const QImage& PicBitmap() const { return m_picture; }
    int PicX() const { return m_picX; }
    int PicY() const { return m_picY; }

    // Steps of the picture.
    static constexpr int kButtonStep = 20;
    static constexpr int kKeyStep = 10;
    static constexpr int kFloorX = -300;
    static constexpr int kFloorY = -280;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Direction { Left, Up, Right, Down };

    void StringGrid1DblClick();
    void Label2Click();
    bool FormKeyDown(int key);
    void step(Direction direction, int amount);
    void drawPicture();

    void declareHoverRules();

    // Window state.
    int m_indexFilmMode = 0;
    QImage m_picture;          // PicBitmap: held from P_start until the close button
    int m_picX = 0;
    int m_picY = 0;
    IndexRows* m_rows = nullptr; // the rows of the index table, read at every opening

    // The controls the code reads; the rest are reached through the layout table.
    Picture* m_bottomBar = nullptr;   // Image13: the bottom bar with the four arrow buttons
    Picture* m_topBar = nullptr;      // Image11: the top bar with the close button
    Picture* m_rightBorder = nullptr; // Image1
    Picture* m_closeLit = nullptr;    // Image2
    Picture* m_view = nullptr;        // Image10: the picture view; the picture is drawn into its surface
    TextLabel* m_title = nullptr;     // Label1: "INDEKS" or the picture's caption
    Shape* m_hintPanel = nullptr;     // Shape2: covers the arrows in index mode
    TextLabel* m_hint = nullptr;      // Label7: the hint text on the panel
    StringGrid* StringGrid1 = nullptr; // the index table
};

} // namespace zetron
