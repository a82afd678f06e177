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

// The hover groups of the layout table.
enum Group { kStubs = 1, kIllustrations };

const char* const kStub = ":/start/stub.svg";

} // namespace

TForm1::TForm1(Services& services)
    : Window(services, {.name = QStringLiteral("Form1"), .clientSize = kStartWindowSize, .background = Qt::white,
                        .role = QStringLiteral("Okno startowe")})
{
    using namespace layout;
    buildControls({
        picture("Image1", {0, 0, 333, 250}, ":/start/panel.svg"),  // logo and the four item labels on orange
        picture("Image8", {333, 0, 173, 89}, ":/start/subtitle.svg"),  // the subtitle on green
        rectangle("Shape1", {332, 249, 173, 1}, Qt::black),  // frame lines of the white area
        rectangle("Shape2", {505, 85, 1, 165}, Qt::black),
        // The stubs and the illustrations lie under the items, so a lit picture never takes a click.
        highlight("Image2", {307, 110, 26, 19}, kStub, kStubs),
        highlight("Image3", {307, 142, 26, 19}, kStub, kStubs),
        highlight("Image9", {307, 178, 26, 19}, kStub, kStubs),
        highlight("Image4", {307, 210, 26, 19}, kStub, kStubs),
        highlight("Image5", {376, 104, 100, 100}, ":/start/item_start.svg", kIllustrations),
        highlight("Image10", {368, 104, 100, 100}, ":/start/item_readme.svg", kIllustrations),
        highlight("Image6", {368, 104, 100, 100}, ":/start/item_products.svg", kIllustrations),
        highlight("Image7", {360, 104, 100, 100}, ":/start/item_exit.svg", kIllustrations),
        // The connectors from the hovered item's stub to its description.
        rectangle("Shape3", {332, 219, 25, 1}, kConnectorGrey, kConnectorGrey).startsHidden(),
        rectangle("Shape4", {357, 122, 1, 91}, kConnectorGrey, kConnectorGrey).startsHidden(),
        text("Label1", {360, 212, 137, 29}, {.pixels = 11, .colour = kConnectorGrey, .wordWrap = true}),
        hotSpot("Label2", {32, 104, 301, 29}, QStringLiteral("uruchomienie programu"),
                QStringLiteral("Witamy w przewodniku! Poznaj swój komputer!")),
        hotSpot("Label4", {192, 140, 141, 25}, QStringLiteral("instrukcja"),
                QStringLiteral("Obsługa programu, wymagania sprzętowe...")),
        hotSpot("Label3", {144, 176, 189, 25}, QStringLiteral("inne programy"),
                QStringLiteral("Informacje o produktach firmy MERTIS.")),
        hotSpot("Label6", {220, 208, 113, 25}, QStringLiteral("zamknij"),
                QStringLiteral("Zakończenie pracy programu.")),
    });
    m_connector = control<Shape>("Shape3");
    m_drop = control<Shape>("Shape4");
    m_description = control<TextLabel>("Label1");
    // Each item with its stub and illustration, and where the connectors run for it.
    const std::array<std::pair<const char*, int>, 4> items = {{
        {"Label2", 91}, {"Label4", 59}, {"Label3", 28}, {"Label6", 0}}};
    const std::array<int, 4> connectorTops = {119, 151, 187, 219};
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto* spot = control<HotSpot>(items[i].first);
        m_items[i] = {spot, group(kStubs)[i], group(kIllustrations)[i], spot->accessibleDescription(),
                      connectorTops[i], items[i].second};
    }
    // Only this window follows the system's DPI; the others keep their pixel sizes.
    setFixedSize(scaledStartWindowSize(services.display->logicalDpi()));

    onClick("Label2", &TForm1::Label2Click);
    onClick("Label4", &TForm1::Label4Click);
    onClick("Label3", &TForm1::Label3Click);
    onClick("Label6", &TForm1::Label6Click);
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
// two panels and the window's own white area put everything out.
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
    for (QWidget* background : {control<QWidget>("Image1"), control<QWidget>("Image8"), static_cast<QWidget*>(this)})
        rules.push_back({.spot = background, .putsOut = everything, .then = [this] { hoverBackground(); }});
    setHoverRules(std::move(rules), nullptr);
}

// The two connectors draw a line from the item's stub to the description; the exit item's
// description sits at its own height, so its horizontal connector alone reaches it.
void TForm1::hoverItem(const Item& item)
{
    m_description->setText(item.description);
    m_connector->move(m_connector->x(), item.connectorTop);
    if (item.drop > 0)
        m_drop->setGeometry(m_drop->x(), item.connectorTop, m_drop->width(), item.drop);
    setShown(m_connector, true);
    setShown(m_drop, item.drop > 0);
}

void TForm1::hoverBackground()
{
    m_description->clear();
    setShown(m_connector, false);
    setShown(m_drop, false);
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
    Window::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A close asked for by the window manager (Alt+F4 there) is refused the same way.
    if (event->spontaneous())
        event->ignore();
}

} // namespace zetron
