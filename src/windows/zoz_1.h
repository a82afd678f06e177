// Form1: the start window, the main window of the application.
#pragma once

#include "Window.h"

#include <array>

namespace zetron {

class HotSpot;
class Picture;
class Shape;
class TextLabel;

class TForm1 : public Window {
    Q_OBJECT
public:
    explicit TForm1(Services& services);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One item of the left panel, with what hovering it shows on the right.
    struct Item {
        HotSpot* spot;
        Picture* stub;
        Picture* illustration;
        QString description;
        int connectorTop;  // the horizontal connector's top's top, the item's height
        int drop;          // the vertical connector's height down to the description; 0: no vertical connector
    };

    void FormCreate();
    void hoverItem(const Item& item);
    void hoverBackground();
    void declareHoverRules();

    void Label2Click(); // start the guide
    void Label4Click(); // read-me
    void Label3Click(); // the maker's products
    void Label6Click(); // exit
    void OpenObject(const QString& name); // a page of the content folder

    // The controls the code reads; the rest are reached through the layout table.
    Shape* m_connector = nullptr;       // Shape3: horizontal connector, at the hovered item's height
    Shape* m_drop = nullptr;            // Shape4: vertical connector down to the description
    TextLabel* m_description = nullptr; // Label1: the hovered item's description
    std::array<Item, 4> m_items{};
};

} // namespace zetron
