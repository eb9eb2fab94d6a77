/*
 * Paints the program's pictures in code: a preview panel of battle figures in a given look, a
 * folder icon and a program icon. Each function paints onto a fresh image and returns it, and none
 * keeps state between calls. Later shapes cover earlier ones, so the order of the drawing steps is
 * part of the result. The panel takes its colours, font family and corner radius from the theme,
 * while its figures are fixed. The icons use fixed colours and no text, so they need no font.
 */
#include "Drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zarn::pictures {

namespace {

// One line of the panel. The last field has no effect when the change is empty.
struct Row {
    const char *label;
    const char *value;
    const char *change; // shown after the value in the good or bad colour; empty for none
    bool changeIsGood;
};

// One evening's battles, the same in every preview so that only the look differs.
const Row kRows[] = {
    {"Бои", "27", "", true},
    {"Победы", "16", "59,3%", true},
    {"Урон", "2 418", "+312", true},
    {"Опыт", "1 126", "", true},
    {"Рейтинг", "1 742", "-18", false},
    {"Кредиты", "184 250", "", true},
};

// Wins and defeats of the last battles, newest last.
const bool kLastBattles[] = {true, true, false, true, false, false, true, true, true, false, true, true};

// The size is in pixels, not points, so the text does not grow or shrink with the resolution the
// image reports.
QFont font(const SkinTheme &theme, int pixelSize, bool bold)
{
    QFont f(theme.family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

QImage statisticsPanel(const SkinTheme &theme)
{
    QImage image(250, 250, QImage::Format_RGB32);
    image.fill(theme.backdrop);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The window shows the top-left 225 × 217 pixels of a preview: the panel stays inside them, and
    // the rest of the picture is backdrop only.
    const QRectF panel(4.5, 4.5, 216, 208);
    // The panel ends at 220.5 across and 212.5 down. Half of the 1.5 wide frame adds 0.75, which
    // gives 221.25 and 213.25, still within 225 and 217.
    QPainterPath outline;
    outline.addRoundedRect(panel, theme.cornerRadius, theme.cornerRadius);
    p.fillPath(outline, theme.panel);

    // Header band with the title.
    p.save();
    // Keeps the header and the stripes, which are plain rectangles, inside the rounded corners.
    // The clip is lifted before the frame is drawn, as it would cut off the outer half of that
    // line.
    p.setClipPath(outline);
    const QRectF header(panel.left(), panel.top(), panel.width(), 34);
    QLinearGradient shade(header.topLeft(), header.bottomLeft());
    shade.setColorAt(0, theme.headerTop);
    shade.setColorAt(1, theme.headerBottom);
    p.fillRect(header, shade);
    p.setPen(theme.title);
    p.setFont(font(theme, 14, true));
    p.drawText(header.adjusted(0, 2, 0, -12), Qt::AlignCenter, utf8("Статистика сессии"));
    p.setFont(font(theme, 9, false));
    p.drawText(header.adjusted(0, 20, 0, -1), Qt::AlignCenter, utf8("сегодня, 19:40 – 23:15"));

    // Rows of figures, every other one on a stripe.
    const qreal rowHeight = 22;
    // The rows start at 42.5, and six of 22 end at 174.5. With the gap of 4 the bars then stand on
    // 206.5, just 6 above the panel's lower edge, so there is no room for a seventh row at this
    // height.
    qreal top = header.bottom() + 4;
    int index = 0;
    for (const Row &row : kRows) {
        const QRectF line(panel.left(), top, panel.width(), rowHeight);
        // The index counts from 0, so the second, fourth and sixth rows get the stripe.
        if (index++ % 2 == 1)
            p.fillRect(line, theme.stripe);
        const QRectF text = line.adjusted(12, 0, -12, 0);
        p.setPen(theme.label);
        p.setFont(font(theme, 12, false));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, utf8(row.label));

        // Right edge for the value. A change is drawn first, against the margin, and the edge then
        // moves left by its width and a gap of 6. Without a change the value itself stands at the
        // margin.
        qreal right = text.right();
        if (*row.change) {
            p.setFont(font(theme, 10, true));
            p.setPen(row.changeIsGood ? theme.good : theme.bad);
            const QString change = utf8(row.change);
            p.drawText(QRectF(text.left(), text.top(), right - text.left(), text.height()),
                Qt::AlignRight | Qt::AlignVCenter, change);
            // The width has to be measured while the font of the change is still set, since the
            // value uses a larger one.
            right -= p.fontMetrics().horizontalAdvance(change) + 6;
        }
        p.setFont(font(theme, 13, true));
        p.setPen(theme.value);
        p.drawText(QRectF(text.left(), text.top(), right - text.left(), text.height()),
            Qt::AlignRight | Qt::AlignVCenter, utf8(row.value));
        top += rowHeight;
    }

    // The last battles as small bars: tall for a win, short for a defeat.
    top += 4;
    p.setPen(theme.label);
    p.setFont(font(theme, 9, false));
    p.drawText(QRectF(panel.left() + 12, top + 14, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, utf8("Последние бои"));
    const qreal barWidth = 6, gap = 3;
    // Works back from the right margin at 208.5. Twelve bars at a pitch of 9 take 108, less the
    // gap after the last one, which makes 105, so the first bar starts at 103.5 and the last ends
    // exactly at the margin.
    qreal x = panel.right() - 12 - std::size(kLastBattles) * (barWidth + gap) + gap;
    const qreal baseline = top + 28;
    for (bool win : kLastBattles) {
        const qreal height = win ? 22 : 10;
        p.fillRect(QRectF(x, baseline - height, barWidth, height), win ? theme.good : theme.bad);
        x += barWidth + gap;
    }
    p.restore();

    // Drawn last, over the edges of the fills, so that the outline stays clean all round.
    p.setPen(QPen(theme.frame, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    return image;
}

QImage folderIcon()
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x8a, 0x5a, 0x00);

    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(2.5, 5.5);
    back.lineTo(8.5, 5.5);
    back.lineTo(10.5, 7.5);
    back.lineTo(19.5, 7.5);
    back.lineTo(19.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(0xe0, 0xa8, 0x1e));
    p.drawPath(back);

    // A sheet of paper inside.
    p.setBrush(QColor(0xfa, 0xfa, 0xf5));
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1));
    p.drawRect(QRectF(5.5, 9.5, 12, 8));

    // The open front flap, tilted forward.
    QPainterPath front;
    // Drawn after the sheet, which starts at 9.5, so only the 2 pixels of paper above the flap
    // stay visible. The flap shares its bottom edge with the back, and its top is shifted 3 to the
    // right, which makes it look open.
    front.moveTo(5.5, 11.5);
    front.lineTo(22.5, 11.5);
    front.lineTo(19.5, 19.5);
    front.lineTo(2.5, 19.5);
    front.closeSubpath();
    QLinearGradient shine(0, 11, 0, 20);
    shine.setColorAt(0, QColor(0xff, 0xe0, 0x6a));
    shine.setColorAt(1, QColor(0xf5, 0xbd, 0x2a));
    p.setPen(QPen(outline, 1));
    p.setBrush(shine);
    p.drawPath(front);
    return image;
}

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a grid of 64 by 64 and scales with the size, pen widths
    // included: at size 32 a pen of 2 is 1 pixel wide. The size must be above zero for there to be
    // an image to paint on.
    p.scale(size / 64.0, size / 64.0);

    // A gear of twelve teeth behind everything.
    QPainterPath gear;
    const int teeth = 12;
    // Walks 24 points clockwise in steps of 15 degrees, the even ones at radius 31 and the odd
    // ones at 26.5. The first is the tip at the top, (32, 1). The minus before the cosine is there
    // because y grows downwards.
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = i * 3.14159265358979 / teeth;
        const double radius = i % 2 == 0 ? 31.0 : 26.5;
        const QPointF point(32 + radius * std::sin(angle), 32 - radius * std::cos(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x36), 1.5));
    p.setBrush(QColor(0x8c, 0x8c, 0x84));
    p.drawPath(gear);

    // The shield.
    QPainterPath shield;
    // The four curves mirror each other about x = 32. A control point changed on one side needs
    // its partner changed too: 40 on the right goes with 24 on the left.
    shield.moveTo(32, 8);
    shield.cubicTo(40, 12, 47, 13, 52, 13);
    shield.cubicTo(52, 36, 46, 49, 32, 57);
    shield.cubicTo(18, 49, 12, 36, 12, 13);
    shield.cubicTo(17, 13, 24, 12, 32, 8);
    // The gradient runs from the shield's top at 8 to its point at 57, so the two have to be
    // changed together. The letter's gradient follows its height in the same way.
    QLinearGradient green(0, 8, 0, 57);
    green.setColorAt(0, QColor(0x4f, 0x6b, 0x32));
    green.setColorAt(1, QColor(0x25, 0x36, 0x16));
    p.setPen(QPen(QColor(0x14, 0x1c, 0x0c), 2));
    p.setBrush(green);
    p.drawPath(shield);

    // The letter, drawn as a path so that it looks the same without any font.
    QPainterPath letter;
    // Two bars 5 high, joined by a slanted stroke. The outline spans 21 to 43 and so is centred on
    // 32, like the shield.
    letter.moveTo(21, 19);
    letter.lineTo(43, 19);
    letter.lineTo(43, 24);
    letter.lineTo(29, 41);
    letter.lineTo(43, 41);
    letter.lineTo(43, 46);
    letter.lineTo(21, 46);
    letter.lineTo(21, 41);
    letter.lineTo(35, 24);
    letter.lineTo(21, 24);
    letter.closeSubpath();
    QLinearGradient gold(0, 19, 0, 46);
    gold.setColorAt(0, QColor(0xff, 0xe2, 0x7a));
    gold.setColorAt(1, QColor(0xd8, 0x9a, 0x1c));
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x00), 1.2));
    p.setBrush(gold);
    p.drawPath(letter);
    return image;
}

} // namespace zarn::pictures
