// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window paints, measured in its pixels at whatever scale factor the run is given
// (QT_SCALE_FACTOR), in the light palette and in a dark one.
#include "boardcolours.h"
#include "colourmetrics.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QMap>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// A widget's logical rectangle, in the device pixels of an image of `within`.
QRect devicePixels(const QWidget *widget, const QWidget *within, const QRect &logical, qreal dpr)
{
    const QPoint origin = widget->mapTo(within, logical.topLeft());
    const QPoint topLeft(qRound(origin.x() * dpr), qRound(origin.y() * dpr));
    const QPoint end(qRound((origin.x() + logical.width()) * dpr),
        qRound((origin.y() + logical.height()) * dpr));
    return { topLeft, end - QPoint(1, 1) };
}

QRect devicePixels(const QWidget *widget, const QWidget *within, qreal dpr)
{
    return devicePixels(widget, within, widget->rect(), dpr);
}

// The lengths of the runs of pixels that `inRun` accepts, walking from `from` by `step`.
template<typename Accept>
QList<int> runs(const QImage &image, QPoint from, QPoint step, int count, Accept inRun)
{
    QList<int> lengths;
    int length = 0;
    for (int i = 0; i < count && image.valid(from); ++i, from += step) {
        if (inRun(image.pixel(from))) {
            ++length;
        } else if (length > 0) {
            lengths << length;
            length = 0;
        }
    }
    if (length > 0)
        lengths << length;
    return lengths;
}

// A frame as it meets its content on each of the four sides: the run of the frame's colour
// outward from the content's edge (none if a gap lies between them), and whether the content's
// first pixel inside that edge is of the frame's colour too (a line doubled against it).
struct FrameSide
{
    int width;
    bool doubled;
};

// Probed where the content is plain: the left and right sides at height `y`, the top and the
// bottom at `x`.
QList<FrameSide> frameSides(const QImage &image, const QRect &content, int x, int y)
{
    const QRgb frame = image.pixel(content.left() - 1, y);
    const auto isFrame = [frame](QRgb pixel) { return pixel == frame; };
    const auto side = [&](QPoint inside, QPoint outward) {
        const QList<int> run = runs(image, inside + outward, outward, 8, isFrame);
        const bool meets = isFrame(image.pixel(inside + outward));
        return FrameSide { meets ? run.value(0) : 0, isFrame(image.pixel(inside)) };
    };
    return {
        side({ content.left(), y }, { -1, 0 }),
        side({ content.right(), y }, { 1, 0 }),
        side({ x, content.top() }, { 0, -1 }),
        side({ x, content.bottom() }, { 0, 1 }),
    };
}

QColor mostCommon(const QImage &image, const QRect &wanted)
{
    const QRect area = wanted & image.rect();
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The pixel that stands out most from the background: the core of a text's strokes.
double strongestContrast(const QImage &image, const QRect &wanted, const QColor &background)
{
    const QRect area = wanted & image.rect();
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixel(x, y), background));
    return strongest;
}

// The box of the pixels that contrast with the background as a text does.
QRect inkBox(const QImage &image, const QRect &wanted, const QColor &background)
{
    const QRect area = wanted & image.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrastRatio(image.pixel(x, y), background) >= 4.5)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether a square shows an outline that stands out from its fill by at least 3:1 on each of
// its four sides, in the band of a few pixels inside its edge.
bool showsOutline(const QImage &image, const QRect &square)
{
    const QColor fill = mostCommon(image, square);
    const int band = std::max(3, square.width() / 5);
    const QRect inner = square.adjusted(band, band, -band, -band);
    const QRect sides[] = { QRect(square.left(), inner.top(), band, inner.height()),
        QRect(inner.right() + 1, inner.top(), band, inner.height()),
        QRect(inner.left(), square.top(), inner.width(), band),
        QRect(inner.left(), inner.bottom() + 1, inner.width(), band) };
    for (const QRect &side : sides)
        if (strongestContrast(image, side, fill) < 3)
            return false;
    return true;
}

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x2a, 0x2e, 0x32);
    const QColor base(0x1b, 0x1e, 0x20);
    const QColor text(0xfc, 0xfc, 0xfc);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, text);
    // A dark theme's Mid lies close to its background.
    dark.setColor(QPalette::Mid, QColor(0x25, 0x29, 0x2c));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, text);
    return dark;
}

// The lines of the results grid, read from the pixels of the form's image: the widths of the
// lines between the rows (heading row included) and between the columns, the heights of the
// cells between them, and the colour of a line.
struct GridLines
{
    QList<int> rowLines;
    QList<int> cellHeights;
    QList<int> columnLines;
    QColor colour;
};

GridLines measureGridLines(const QImage &image, const TForm1 &form)
{
    const qreal dpr = image.devicePixelRatio();
    const TStringGrid *grid = form.StringGrid1;
    const QWidget *viewport = grid->viewport();
    const QColor base = grid->palette().color(QPalette::Base);
    const auto isLine = [&base](QRgb pixel) { return contrastRatio(pixel, base) >= 1.5; };
    GridLines lines;

    // Down column 0, right of any text, from the heading row's top to the last row shown.
    const QWidget *header = grid->horizontalHeader();
    const QRect headerArea = devicePixels(header, &form, dpr);
    const QRect cells = devicePixels(viewport, &form, dpr);
    const int x = devicePixels(viewport, &form, QRect(56, 0, 1, 1), dpr).left();
    QPoint from(x, headerArea.top());
    lines.rowLines = runs(image, from, { 0, 1 }, cells.bottom() - headerArea.top() + 1, isLine);
    const QList<int> gaps = runs(image, { x, cells.top() }, { 0, 1 }, cells.height(),
        [&](QRgb pixel) { return !isLine(pixel); });
    // The first and last gaps may be cut by the viewport's edges.
    lines.cellHeights = gaps.mid(0, gaps.size() - 1);

    // Across an empty row, the lines between and after the columns.
    const QRect emptyRow = grid->visualRect(grid->gridModel()->index(9, 0));
    const int y = devicePixels(viewport, &form, emptyRow, dpr).center().y();
    lines.columnLines = runs(image, { cells.left(), y }, { 1, 0 }, cells.width(), isLine);
    int lineX = cells.left();
    while (lineX <= cells.right() && !isLine(image.pixel(lineX, y)))
        ++lineX;
    lines.colour = image.pixel(lineX, y);
    return lines;
}

// The results grid at the start of its rows and scrolled as far down as it goes.
void scrollPositions()
{
    QTest::addColumn<bool>("scrolledToEnd");
    QTest::newRow("at the start") << false;
    QTest::newRow("scrolled to its end") << true;
}

void scrollToEnd(TStringGrid &grid)
{
    QScrollBar *bar = grid.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    grid.scrollToBottom();
    QCOMPARE(bar->value(), bar->maximum());
    QCoreApplication::processEvents();
}

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void boardShowsEachSolutionInOneColour_data();
    void boardShowsEachSolutionInOneColour();
    void gridLinesAreEvenAtThisScale_data();
    void gridLinesAreEvenAtThisScale();
    void framesAreEvenAtThisScale_data();
    void framesAreEvenAtThisScale();
    void noCaptionOrCellTextIsClipped();
    void darkThemeKeepsLinesVisible();
    void gridsFollowTheLayoutDirection_data();
    void gridsFollowTheLayoutDirection();
    void descriptionShowsEveryLineAsWritten();
    void boardSelectionKeepsEverySquaresColour_data();
    void boardSelectionKeepsEverySquaresColour();
    void layoutGrowsWithTheDesktopDpi();
    void focusShowsASolidRingOnlyWhileFocused_data();
    void focusShowsASolidRingOnlyWhileFocused();
    void boardNeverHidesASquare_data();
    void boardNeverHidesASquare();

    void init();

private:
    std::unique_ptr<TForm1> searchedForm();
};

void TestAppearance::init()
{
    failOnQtWarnings();
}

// The grids as a complete co-existing search leaves them; how they were filled is not what
// these tests look at.
std::unique_ptr<TForm1> TestAppearance::searchedForm()
{
    auto form = makeShownForm();
    writeCoexistingResult(*form);
    QCoreApplication::processEvents();
    return form;
}

void TestAppearance::boardShowsEachSolutionInOneColour_data()
{
    QTest::addColumn<bool>("cover");
    QTest::addColumn<int>("solutions");
    QTest::newRow("largest co-existing set") << false << 6;
    QTest::newRow("smallest cover") << true << 12;
}

// Read from the painted squares: one fill per solution on all its squares, light or dark
// beneath, fills far apart from each other and from the empty squares, numbers legible.
void TestAppearance::boardShowsEachSolutionInOneColour()
{
    QFETCH(bool, cover);
    QFETCH(int, solutions);
    auto form = cover ? makeShownForm() : searchedForm();
    if (cover)
        QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    TStringGrid *board = form->StringGrid2;
    const QImage image = board->viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();

    QMap<QString, QColor> fills;
    QList<QColor> empty { QColor::fromRgb(BoardColours::LightSquare),
        QColor::fromRgb(BoardColours::DarkSquare) };
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const QRect square = devicePixels(board->viewport(), board->viewport(),
                board->visualRect(board->gridModel()->index(row, col)), dpr)
                                     .adjusted(1, 1, -1, -1);
            const QColor fill = mostCommon(image, square);
            const QString number = board->Cells(col, row);
            if (number.isEmpty()) {
                empty << fill;
                continue;
            }
            if (fills.contains(number))
                QCOMPARE(fill, fills[number]);
            fills[number] = fill;
            QVERIFY2(strongestContrast(image, square, fill) >= 4.5,
                qPrintable("the number on a square of " + number));
        }
    QCOMPARE(fills.size(), solutions);
    const QList<QColor> colours = fills.values();
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (qsizetype j = i + 1; j < colours.size(); ++j)
            QVERIFY(deltaE76(colours[i], colours[j]) >= 20);
        for (const QColor &square : empty)
            QVERIFY(deltaE76(colours[i], square) >= 15);
    }
}

void TestAppearance::gridLinesAreEvenAtThisScale_data()
{
    scrollPositions();
}

// Scrolled to its end, the top row shows whole under the heading as it does at the start.
void TestAppearance::gridLinesAreEvenAtThisScale()
{
    QFETCH(bool, scrolledToEnd);
    auto form = searchedForm();
    if (scrolledToEnd)
        scrollToEnd(*form->StringGrid1);
    const QImage image = form->grab().toImage();
    const GridLines lines = measureGridLines(image, *form);
    QVERIFY2(lines.rowLines.size() >= 12, "the grid's row lines are not all there");
    QCOMPARE(lines.columnLines.size(), 2);
    const int width = lines.rowLines.first();
    QVERIFY(width >= 1);
    for (int line : lines.rowLines + lines.columnLines)
        QCOMPARE(line, width);
    // Cells follow the toolkit's logical sections: at a fractional scale they may differ by
    // the one device pixel that the scale leaves over, never more.
    const auto [shortest, tallest]
        = std::minmax_element(lines.cellHeights.cbegin(), lines.cellHeights.cend());
    QVERIFY(*tallest - *shortest <= 1);
    QVERIFY(contrastRatio(lines.colour, form->StringGrid1->palette().color(QPalette::Base)) >= 1.9);
}

void TestAppearance::framesAreEvenAtThisScale_data()
{
    scrollPositions();
}

// Every frame is as wide on its four sides as the others, and meets its content with no gap:
// the list, the grids (the results grid scrolled as far as it goes too) and the description.
void TestAppearance::framesAreEvenAtThisScale()
{
    QFETCH(bool, scrolledToEnd);
    auto form = searchedForm();
    if (scrolledToEnd)
        scrollToEnd(*form->StringGrid1);
    const QImage image = form->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const int lineWidth = std::max(1, int(std::floor(dpr + 1e-6)));
    const auto content = [&](const QFrame *framed) {
        return devicePixels(framed, form.get(), framed->contentsRect(), dpr);
    };
    // In the results grid, clear of its lines: across the middle of a row, down the middle of
    // the first column.
    const TStringGrid *grid = form->StringGrid1;
    const QRect cell = devicePixels(grid->viewport(), form.get(),
        grid->visualRect(grid->gridModel()->index(grid->rowAt(grid->viewport()->height() / 2), 0)),
        dpr);
    struct Probe
    {
        const char *name;
        QRect content;
        int x;
        int y;
    };
    QList<Probe> probes { { "list", content(form->ListBox1), 0, 0 },
        { "results grid", content(grid), cell.center().x(), cell.center().y() },
        { "board", content(form->StringGrid2), 0, 0 },
        { "description", content(form->Memo1), 0, 0 } };
    for (Probe &probe : probes) {
        if (probe.x == 0) {
            probe.x = probe.content.left() + probe.content.width() / 4;
            probe.y = probe.content.center().y();
        }
        const QList<FrameSide> sides = frameSides(image, probe.content, probe.x, probe.y);
        const char *names[] = { "left", "right", "top", "bottom" };
        for (int i = 0; i < 4; ++i) {
            const QString where = QString("%1, %2 side").arg(probe.name, names[i]);
            QVERIFY2(sides[i].width == lineWidth,
                qPrintable(QString("%1: a frame of %2 px meets the content, not %3")
                               .arg(where)
                               .arg(sides[i].width)
                               .arg(lineWidth)));
            QVERIFY2(!sides[i].doubled,
                qPrintable(where + ": the frame's colour runs on into the content"));
        }
    }

    const QRect listArea = content(form->ListBox1);
    const QColor listFrame = image.pixel(listArea.left() - 1, listArea.center().y());
    QVERIFY(contrastRatio(listFrame, form->ListBox1->palette().color(QPalette::Base)) >= 1.9);
    const QRect memoArea = content(form->Memo1);
    const QColor memoFrame = image.pixel(memoArea.left() - 1, memoArea.center().y());
    QVERIFY(contrastRatio(memoFrame, form->Memo1->Color()) >= 1.9);
    const QRect boardArea = content(form->StringGrid2);
    const QColor boardFrame = image.pixel(boardArea.left() - 1, boardArea.center().y());
    for (QRgb square : { BoardColours::LightSquare, BoardColours::DarkSquare })
        QVERIFY(contrastRatio(boardFrame, QColor::fromRgb(square)) >= 1.9);
}

// Every caption and cell text shows whole: its ink keeps clear of the edges it stands in.
void TestAppearance::noCaptionOrCellTextIsClipped()
{
    auto form = searchedForm();
    const QImage image = form->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const auto keepsClear = [&](const QWidget *widget, const QRect &logical,
                                const QColor &background, const QString &what) {
        const QRect area = devicePixels(widget, form.get(), logical, dpr);
        const QRect ink = inkBox(image, area, background);
        QVERIFY2(!ink.isEmpty(), qPrintable(what + " shows no text"));
        QVERIFY2(area.adjusted(1, 1, -1, -1).contains(ink),
            qPrintable(QString("%1 is clipped: ink %2,%3 %4x%5 in %6,%7 %8x%9")
                           .arg(what)
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height())));
    };
    for (const TButton *button :
        { form->WirthBtn, form->CoexistingBtn, form->CoveringBtn, form->StopBtn })
        keepsClear(button, button->rect().adjusted(2, 2, -2, -2),
            button->palette().color(QPalette::Button), button->text());
    // A caption sized to its text may touch its edges: it shows whole when its ink is as wide
    // as that of the same text drawn with room to spare.
    const TLabel *label = form->Label1;
    const QColor window = form->palette().color(QPalette::Window);
    const QRect caption = inkBox(image, devicePixels(label, form.get(), dpr), window);
    QImage roomy(QSize(label->width() * 2, label->height() * 2) * dpr, QImage::Format_RGB32);
    roomy.setDevicePixelRatio(dpr);
    roomy.fill(window);
    {
        QPainter painter(&roomy);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        painter.drawText(QRect(QPoint(label->x(), 0), label->size() * 2),
            Qt::AlignLeft | Qt::AlignVCenter, label->text());
    }
    QCOMPARE(caption.width(), inkBox(roomy, roomy.rect(), window).width());

    const TStringGrid *grid = form->StringGrid1;
    const QHeaderView *header = grid->horizontalHeader();
    for (int col = 0; col < 2; ++col) {
        const QRect section(header->sectionViewportPosition(col), 0, header->sectionSize(col) - 1,
            header->height() - 1);
        keepsClear(header->viewport(), section, grid->palette().color(QPalette::Button),
            grid->Cells(col, 0));
    }
    for (int row = 1; row <= 6; ++row) {
        const QRect cell = grid->visualRect(grid->gridModel()->index(row - 1, 1));
        keepsClear(grid->viewport(), cell.adjusted(0, 0, -1, -1),
            grid->palette().color(QPalette::Base), grid->Cells(1, row));
    }
}

// A theme switched while the program runs: the window repaints in it at once, the lines still
// stand out, and the description keeps its own colours.
void TestAppearance::darkThemeKeepsLinesVisible()
{
    auto form = searchedForm();
    const QPalette light = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    const QImage image = form->grab().toImage();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    const qreal dpr = image.devicePixelRatio();

    const QColor base = darkPalette().color(QPalette::Base);
    const QRect cells = devicePixels(form->StringGrid1->viewport(), form.get(), dpr);
    QCOMPARE(QColor(image.pixel(cells.center())), base);
    const GridLines lines = measureGridLines(image, *form);
    QVERIFY2(lines.rowLines.size() >= 12, "the grid's row lines vanish in the dark theme");
    QVERIFY(contrastRatio(lines.colour, base) >= 1.9);
    const QRect list
        = devicePixels(form->ListBox1, form.get(), form->ListBox1->contentsRect(), dpr);
    QVERIFY(contrastRatio(image.pixel(list.left() - 1, list.center().y()), base) >= 1.9);

    const QRect memo = devicePixels(form->Memo1, form.get(), dpr).adjusted(2, 2, -2, -2);
    QCOMPARE(mostCommon(image, memo), QColor(Qt::yellow));
    QVERIFY(strongestContrast(image, memo, Qt::yellow) >= 15);
}

void TestAppearance::gridsFollowTheLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Headings, cells, selection and clicks agree in either direction: each text is painted where
// the view places and hit-tests its cell, and a click paints its own square as selected.
void TestAppearance::gridsFollowTheLayoutDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    auto form = makeShownForm();
    form->setLayoutDirection(direction);
    writeCoexistingResult(*form);
    QCoreApplication::processEvents();
    const QImage image = form->grab().toImage();
    const qreal dpr = image.devicePixelRatio();

    TStringGrid *grid = form->StringGrid1;
    const QHeaderView *header = grid->horizontalHeader();
    const QColor button = grid->palette().color(QPalette::Button);
    const QColor base = grid->palette().color(QPalette::Base);
    for (int col = 0; col < 2; ++col) {
        const QRect heading(
            header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
        QVERIFY2(!inkBox(image, devicePixels(header->viewport(), form.get(), heading, dpr), button)
                      .isEmpty(),
            qPrintable(grid->Cells(col, 0) + " is not above its column"));
    }
    // Across the whole row, the only text stands in the cell of its column.
    for (int row = 1; row <= 6; ++row) {
        const QRect cell = grid->visualRect(grid->gridModel()->index(row - 1, 1));
        const QRect other = grid->visualRect(grid->gridModel()->index(row - 1, 0));
        const QRect ink
            = inkBox(image, devicePixels(grid->viewport(), form.get(), cell | other, dpr), base);
        QVERIFY2(
            !ink.isEmpty() && devicePixels(grid->viewport(), form.get(), cell, dpr).contains(ink),
            qPrintable(grid->Cells(1, row) + " is not under its heading"));
    }

    // The board's top left square, as the user sees it, clicked and painted as selected; read
    // near its corner, clear of its number and of the focus frame.
    TStringGrid *board = form->StringGrid2;
    int left = board->viewport()->width();
    for (int col = 0; col < 8; ++col)
        left = std::min(left, board->visualRect(board->gridModel()->index(0, col)).left());
    const QPoint topLeft(left + 6, 27);
    QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, topLeft);
    QCoreApplication::processEvents();
    QCOMPARE(board->indexAt(topLeft), board->currentIndex());
    const QModelIndex clicked = board->currentIndex();
    QVERIFY(board->selectionModel()->isSelected(clicked));
    const QImage squares = board->viewport()->grab().toImage();
    QVERIFY2(
        showsOutline(squares,
            devicePixels(board->viewport(), board->viewport(), board->visualRect(clicked), dpr)),
        "the clicked square shows no selection where the user sees it");
}

// With whatever sans serif the system offers, each of the description's lines stays one line
// and the last shows whole; the font the layout was made for keeps the layout's size.
void TestAppearance::descriptionShowsEveryLineAsWritten()
{
    auto form = makeShownForm();
    const TMemo *memo = form->Memo1;
    const QTextDocument *document = memo->document();
    QTextBlock lastWritten;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable("re-wrapped: " + block.text()));
        if (!block.text().trimmed().isEmpty())
            lastWritten = block;
    }
    QVERIFY(lastWritten.isValid());
    const QRect last = memo->cursorRect(QTextCursor(lastWritten));
    QVERIFY2(last.bottom() < memo->viewport()->height(), "the last paragraph is hidden");
    if (QFontInfo(form->font()).family() == "Liberation Sans")
        QVERIFY2(form->font().pointSizeF() == 8.0,
            qPrintable(QStringLiteral("set to %1 pt, for \"%2\"")
                           .arg(form->font().pointSizeF())
                           .arg(TForm1Probe(*form).fontShrunkFor())));
}

void TestAppearance::boardSelectionKeepsEverySquaresColour_data()
{
    QTest::addColumn<bool>("cover");
    QTest::newRow("each colour of the cover") << true;
    QTest::newRow("empty squares, light and dark") << false;
}

// Selected and focused, a square keeps its fill and its number, and the outline around it
// stands out from it by at least 3:1, on every fill of the table and on both empty squares.
void TestAppearance::boardSelectionKeepsEverySquaresColour()
{
    QFETCH(bool, cover);
    auto form = makeShownForm();
    if (cover) {
        QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    } else {
        QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
        clickListLine(form->ListBox1, 1);
    }
    TStringGrid *board = form->StringGrid2;
    const QImage before = board->viewport()->grab().toImage();
    const qreal dpr = before.devicePixelRatio();
    // One square of each fill: each number of the cover, or an empty square of each colour.
    QMap<QRgb, QModelIndex> squares;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const QModelIndex index = board->gridModel()->index(row, col);
            if (cover != board->Cells(col, row).isEmpty())
                squares.insert(mostCommon(before,
                                   devicePixels(board->viewport(), board->viewport(),
                                       board->visualRect(index), dpr))
                                   .rgb(),
                    index);
        }
    QCOMPARE(squares.size(), cover ? 12 : 2);
    for (const QModelIndex &index : squares) {
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->visualRect(index).center());
        QCOMPARE(board->currentIndex(), index);
        QVERIFY(board->selectionModel()->isSelected(index));
        // The window manager, or the X server without one, makes the window active on its own
        // time; until then the click's focus is only the window's.
        WAIT_VERIFY(board->hasFocus(), 60000);
        QCoreApplication::processEvents();
        const QImage shown = board->viewport()->grab().toImage();
        const QRect square
            = devicePixels(board->viewport(), board->viewport(), board->visualRect(index), dpr);
        QCOMPARE(mostCommon(shown, square), mostCommon(before, square));
        QVERIFY2(showsOutline(shown, square),
            qPrintable("no outline on the square of " + board->Cells(index.column(), index.row())));
    }
}

namespace {

// The colour that most of each square shows, row by row from the top, where the squares stand
// when the board has not moved.
QList<QColor> shownSquares(TStringGrid *board)
{
    const QImage image = board->viewport()->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const int pitch = board->DefaultColWidth() + 1;
    QList<QColor> squares;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            squares << mostCommon(image,
                devicePixels(board->viewport(), board->viewport(),
                    QRect(col * pitch, row * pitch, pitch - 1, pitch - 1), dpr)
                    .adjusted(1, 1, -1, -1));
    return squares;
}

} // namespace

namespace {

// The narrowest width, over every place along the four sides of an item's device rectangle,
// of the band of pixels that the focus brings, standing out from the fill by 3:1 or more; the
// band may start a pixel or two in, behind a line or what the scale leaves over. Corners left
// out.
// Whether a colour channel moved by more than a quarter of its range.
bool changedByAQuarter(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64
        || std::abs(qBlue(a) - qBlue(b)) > 64;
}

int narrowestRing(
    const QImage &focused, const QImage &unfocused, const QRect &item, const QColor &fill, int skip)
{
    // A ring's pixel stands out from the fill, and is not there without the focus.
    const auto inRing = [&](QPoint at) {
        return focused.valid(at) && contrastRatio(focused.pixel(at), fill) >= 3
            && changedByAQuarter(focused.pixel(at), unfocused.pixel(at));
    };
    const auto widthAt = [&](QPoint at, QPoint inward) {
        int skipped = 0;
        for (; skipped < skip && !inRing(at); ++skipped)
            at += inward;
        int width = 0;
        for (; width < 8 && inRing(at); at += inward)
            ++width;
        return width;
    };
    const struct
    {
        QPoint from;
        QPoint along;
        QPoint inward;
        int length;
    } sides[] = { { item.topLeft(), { 0, 1 }, { 1, 0 }, item.height() },
        { item.topRight(), { 0, 1 }, { -1, 0 }, item.height() },
        { item.topLeft(), { 1, 0 }, { 0, 1 }, item.width() },
        { item.bottomLeft(), { 1, 0 }, { 0, -1 }, item.width() } };
    int narrowest = 8;
    const int corner = skip + 3;
    for (const auto &[from, along, inward, length] : sides)
        for (int i = corner; i < length - corner; ++i)
            narrowest = std::min(narrowest, widthAt(from + along * i, inward));
    return narrowest;
}

} // namespace

// The layout is stored for 96 pixels per inch. On a desktop of more (larger text), every place
// and size grows by its pixels per inch over 96, as the fonts in points already do, rounded as
// the stored pixels: 1032 x 756 at 144. Where the screen has no room for that, as large as
// it has room for.
void TestAppearance::layoutGrowsWithTheDesktopDpi()
{
    const auto form = makeShownForm();
    const int ppi = qRound(form->screen()->logicalDotsPerInchY());
    const QSize room = form->screen()->availableGeometry().size();
    const auto scaled = [ppi](int pixels) { return (pixels * std::max(ppi, 96) + 48) / 96; };
    const QSize full(scaled(688), scaled(504));
    qInfo("%d pixels per inch: the window is %dx%d in a room of %dx%d", ppi, form->width(),
        form->height(), room.width(), room.height());
    if (ppi <= 96) {
        QCOMPARE(form->size(), QSize(688, 504));
    } else if (full.width() <= room.width() && full.height() <= room.height()) {
        QCOMPARE(form->size(), full);
        QCOMPARE(form->StringGrid2->DefaultColWidth(), scaled(32));
        QCOMPARE(form->ListBox1->ItemHeight(), scaled(13));
        QCOMPARE(form->StringGrid1->geometry(),
            QRect(scaled(192), scaled(208), scaled(192 + 161) - scaled(192),
                scaled(208 + 265) - scaled(208)));
    } else {
        QVERIFY(form->width() <= room.width() && form->height() <= room.height());
        QVERIFY(form->width() > 688 && form->height() > 504);
    }
    // The window's font is the layout's 8 points, as large as the desktop makes 8 points: the
    // fit to the layout has nothing to shrink for Liberation Sans at any of these.
    if (QFontInfo(form->font()).family() == QLatin1String("Liberation Sans")
        && form->size() == full) {
        QCOMPARE(TForm1Probe(*form).fontShrunkFor(), QString());
        QCOMPARE(QFontInfo(form->font()).pixelSize(), qRound(8.0 * ppi / 72));
    }
}

void TestAppearance::focusShowsASolidRingOnlyWhileFocused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    for (const bool dark : { false, true })
        for (const char *control : { "WirthBtn", "CoexistingBtn", "StopBtn", "CoveringBtn",
                 "ListBox1", "StringGrid1", "StringGrid2", "Memo1" })
            QTest::addRow("%s, %s", control, dark ? "dark" : "light") << QString(control) << dark;
}

// The control with the focus shows a solid ring at least two device pixels wide around its
// focused item (the button, the current line or cell, the description), standing out from the
// item's fill by 3:1 or more, which is not there with the focus elsewhere.
void TestAppearance::focusShowsASolidRingOnlyWhileFocused()
{
    QFETCH(QString, control);
    QFETCH(bool, dark);
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    if (dark)
        QApplication::setPalette(darkPalette());
    auto form = makeListedForm();
    writeCoexistingResult(*form);
    auto *target = form->findChild<QWidget *>(control);
    QVERIFY(target);
    QWidget *inside = target;
    QRect item = target->rect();
    if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
        view->setCurrentIndex(
            view->model()->index(3, std::min(2, view->model()->columnCount() - 1)));
        inside = view->viewport();
        item = view->visualRect(view->currentIndex());
        // A grid's cell reaches over the line that Qt leaves out of it.
        if (auto *grid = qobject_cast<QTableView *>(view); grid && grid->showGrid())
            item.adjust(0, 0, 1, 1);
    }
    target->setFocus();
    WAIT_VERIFY(target->hasFocus(), 60000);
    const QImage focused = form->grab().toImage();
    QWidget *elsewhere = target == form->WirthBtn ? form->CoveringBtn : form->WirthBtn;
    elsewhere->setFocus();
    WAIT_VERIFY(elsewhere->hasFocus(), 60000);
    const QImage unfocused = form->grab().toImage();
    const qreal dpr = focused.devicePixelRatio();
    const QRect device = devicePixels(inside, form.get(), item, dpr);
    const int skip = int(std::ceil(dpr)) + 1;
    const QColor fill
        = mostCommon(unfocused, device.adjusted(skip + 3, skip + 3, -skip - 3, -skip - 3));
    const int ring = narrowestRing(focused, unfocused, device, fill, skip);
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            changed += changedByAQuarter(focused.pixel(x, y), unfocused.pixel(x, y));
    qInfo("%d pixels change by a quarter as the focus comes; the ring is %d wide", changed, ring);
    QVERIFY2(ring >= 2,
        qPrintable(QStringLiteral("the focus brings a ring %1 device pixels wide at its narrowest")
                       .arg(ring)));
}

void TestAppearance::boardNeverHidesASquare_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a wheel notch down") << "wheel";
    QTest::newRow("the arrow keys down to row 8") << "keys";
    QTest::newRow("a drag from corner to corner") << "drag";
}

// All 64 squares show whole where they stand, whatever the user does over the board: its view
// never moves, and each square keeps its colour there.
void TestAppearance::boardNeverHidesASquare()
{
    QFETCH(QString, how);
    auto form = makeShownForm();
    QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    TStringGrid *board = form->StringGrid2;
    QWidget *view = board->viewport();
    const int pitch = board->DefaultColWidth() + 1;
    QVERIFY2(8 * pitch - 1 <= view->height(), "the last row shows whole");
    const QList<QColor> before = shownSquares(board);
    const QPoint first(pitch / 2, pitch / 2);
    const QPoint last(7 * pitch + pitch / 2, 7 * pitch + pitch / 2);
    if (how == "wheel") {
        turnWheelDown(view, first);
    } else if (how == "keys") {
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, first);
        for (int row = 1; row < 8; ++row)
            QTest::keyClick(board, Qt::Key_Down);
        QCOMPARE(board->currentIndex().row(), 7);
    } else {
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, first);
        QTest::mouseMove(view, last);
        QTest::mouseMove(view, last + QPoint(0, pitch));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, last + QPoint(0, pitch));
    }
    QCoreApplication::processEvents();
    const QList<QColor> after = shownSquares(board);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(after[i] == before[i],
            qPrintable(QStringLiteral("column %1, row %2 shows %3, was %4")
                           .arg(i % 8 + 1)
                           .arg(i / 8 + 1)
                           .arg(after[i].name(), before[i].name())));
}

VELMORA_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
