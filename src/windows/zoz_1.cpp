// Form1: the start window, the main window of the application.
#include "zoz_1.h"

#include "Forms.h"
#include "platform/Controls.h"
#include "platform/DisplayChecks.h"
#include "platform/Fonts.h"
#include "zoz_2.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zetron {

namespace {

const QColor kConnectorGrey(128, 128, 128);
constexpr QSize kStubSize(26, 19);
constexpr QSize kIllustrationSize(100, 100);

Picture* hiddenPicture(QWidget* parent, const QRect& place, const char* resource)
{
    auto* picture = new Picture(parent, place, false);
    picture->setArtwork(QString::fromLatin1(resource));
    picture->hide();
    return picture;
}

Picture* stub(QWidget* parent, int top)
{
    return hiddenPicture(parent, QRect(QPoint(307, top), kStubSize), ":/start/stub.svg");
}

Picture* illustration(QWidget* parent, int left, const char* resource)
{
    return hiddenPicture(parent, QRect(QPoint(left, 104), kIllustrationSize), resource);
}

HotSpot* item(QWidget* parent, const QRect& place, const QString& label, const QString& description)
{
    auto* spot = new HotSpot(parent, place);
    spot->setAccessibleName(label);
    spot->setAccessibleDescription(description);
    return spot;
}

} // namespace

TForm1::TForm1(Services& services)
    : Window(services, {.name = QStringLiteral("Form1"), .clientSize = kStartWindowSize, .background = Qt::white})
    , Image1(named(new Picture(this, QRect(0, 0, 333, 250), false), "Image1"))
    , Image8(named(new Picture(this, QRect(333, 0, 173, 89), false), "Image8"))
    , Shape1(named(new Shape(this, QRect(332, 249, 173, 1), Shape::Kind::Rectangle, Qt::black), "Shape1"))
    , Shape2(named(new Shape(this, QRect(505, 85, 1, 165), Shape::Kind::Rectangle, Qt::black), "Shape2"))
    , Image2(named(stub(this, 110), "Image2"))
    , Image3(named(stub(this, 142), "Image3"))
    , Image9(named(stub(this, 178), "Image9"))
    , Image4(named(stub(this, 210), "Image4"))
    , Image5(named(illustration(this, 376, ":/start/item_start.svg"), "Image5"))
    , Image10(named(illustration(this, 368, ":/start/item_readme.svg"), "Image10"))
    , Image6(named(illustration(this, 368, ":/start/item_products.svg"), "Image6"))
    , Image7(named(illustration(this, 360, ":/start/item_exit.svg"), "Image7"))
    , Shape3(named(new Shape(this, QRect(332, 219, 25, 1), Shape::Kind::Rectangle, kConnectorGrey, kConnectorGrey),
                   "Shape3"))
    , Shape4(named(new Shape(this, QRect(357, 122, 1, 91), Shape::Kind::Rectangle, kConnectorGrey, kConnectorGrey),
                   "Shape4"))
    , Label1(named(new TextLabel(this, QRect(360, 212, 137, 29), pixelFont(QStringLiteral("Arial"), 11),
                                 kConnectorGrey, true),
                   "Label1"))
    , Label2(named(item(this, QRect(32, 104, 301, 29), QStringLiteral("uruchomienie programu"),
                        QStringLiteral("Witamy w przewodniku! Poznaj swój komputer!")),
                   "Label2"))
    , Label4(named(item(this, QRect(192, 140, 141, 25), QStringLiteral("instrukcja"),
                        QStringLiteral("Obsługa programu, wymagania sprzętowe...")),
                   "Label4"))
    , Label3(named(item(this, QRect(144, 176, 189, 25), QStringLiteral("inne programy"),
                        QStringLiteral("Informacje o produktach firmy MERTIS.")),
                   "Label3"))
    , Label6(named(item(this, QRect(220, 208, 113, 25), QStringLiteral("zamknij"),
                        QStringLiteral("Zakończenie pracy programu.")),
                   "Label6"))
    , m_items{{
          {Label2, Image2, Image5, Label2->accessibleDescription(), 119, 91},
          {Label4, Image3, Image10, Label4->accessibleDescription(), 151, 59},
          {Label3, Image9, Image6, Label3->accessibleDescription(), 187, 28},
          {Label6, Image4, Image7, Label6->accessibleDescription(), 219, 0},
      }}
{
    // Only this window follows the system's DPI; the others keep their pixel sizes.
    setFixedSize(scaledStartWindowSize(services.display->logicalDpi()));
    Image1->setArtwork(QStringLiteral(":/start/panel.svg"));
    Image8->setArtwork(QStringLiteral(":/start/subtitle.svg"));
    Shape3->hide();
    Shape4->hide();

    connect(Label2, &HotSpot::clicked, this, [this] { guarded([this] { Label2Click(); }); });
    connect(Label4, &HotSpot::clicked, this, [this] { guarded([this] { Label4Click(); }); });
    connect(Label3, &HotSpot::clicked, this, [this] { guarded([this] { Label3Click(); }); });
    connect(Label6, &HotSpot::clicked, this, [this] { guarded([this] { Label6Click(); }); });
    declareHoverRules();
    FormCreate();
}

void TForm1::FormCreate()
{
    if (dpiCheckFails(size())) {
        services().messages->show(nullptr, kDpiMessage, kDpiCaption, MessageIcon::Error,
                                  MessageButtons::Ok);
        services().termination->request();
    }
}

// An item lights its stub and its illustration and puts out the other three of each; the
// two panels and the window's own white area put everything out. The stubs and the
// illustrations lie under the items, so a lit picture never takes a click.
void TForm1::declareHoverRules()
{
    auto othersThan = [this](auto member, const Item* lit) {
        std::vector<PutOut> others;
        for (const Item& item : m_items) {
            if (&item != lit)
                others.push_back({item.*member});
        }
        return others;
    };
    std::vector<HoverRule> rules;
    for (const Item& item : m_items) {
        rules.push_back({.spot = item.spot, .lights = item.stub, .putsOut = othersThan(&Item::stub, &item)});
        rules.push_back({.spot = item.spot, .lights = item.illustration,
                         .putsOut = othersThan(&Item::illustration, &item),
                         .then = [this, &item] { hoverItem(item); }});
    }
    std::vector<PutOut> everything = othersThan(&Item::stub, nullptr);
    const std::vector<PutOut> illustrations = othersThan(&Item::illustration, nullptr);
    everything.insert(everything.end(), illustrations.begin(), illustrations.end());
    for (QWidget* background : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image8),
                                static_cast<QWidget*>(this)})
        rules.push_back({.spot = background, .putsOut = everything, .then = [this] { hoverBackground(); }});
    setHoverRules(std::move(rules), nullptr);
}

// The two connectors draw a line from the item's stub to the description; the exit item's
// description sits at its own height, so its horizontal connector alone reaches it.
void TForm1::hoverItem(const Item& item)
{
    Label1->setText(item.description);
    Shape3->move(Shape3->x(), item.connectorTop);
    if (item.drop > 0)
        Shape4->setGeometry(Shape4->x(), item.connectorTop, Shape4->width(), item.drop);
    setShown(Shape3, true);
    setShown(Shape4, item.drop > 0);
}

void TForm1::hoverBackground()
{
    Label1->clear();
    setShown(Shape3, false);
    setShown(Shape4, false);
}

void TForm1::Label2Click()
{
    Form2->Start();
    Form2->showWindow();
    services().cursor->hide();
    // The start window now lies under the intro and, later, the backdrop. Should the task bar
    // bring it back, it takes no input: no hidden Esc question, no second intro.
    setEnabled(false);
}

void TForm1::Label4Click()
{
    OpenObject(QStringLiteral("czytaj.htm"));
}

void TForm1::Label3Click()
{
    OpenObject(QStringLiteral("m_info.htm"));
}

void TForm1::Label6Click()
{
    services().termination->request();
}

// The page goes to the desktop whole, whatever the length of the content folder's path;
// whatever the desktop makes of it, the guide ends.
void TForm1::OpenObject(const QString& name)
{
    services().shell->openDocument(name);
    services().termination->request();
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Alt+F4 is swallowed: the start window is left only through its own items.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        const MessageResult answer =
            services().messages->show(this, QStringLiteral("Czy rzeczywiście chcesz wyjść z programu?"),
                                      QStringLiteral("KONIEC"), MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageResult::Yes)
            services().termination->request();
        return;
    }
    event->ignore();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A close asked for by the window manager (Alt+F4 there) is refused the same way.
    if (event->spontaneous())
        event->ignore();
}

} // namespace zetron
