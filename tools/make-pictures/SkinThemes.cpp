/*
 * Holds the table of statistics skins and hands it out by reference. Each row is written as plain
 * text values, which a helper turns into strings and colours. The table is built on the first call
 * and lives until the program ends, so callers may keep the reference. The order of the rows is
 * the order in which the previews are made.
 */
#include "SkinThemes.h"

namespace zarn::pictures {

namespace {

QColor hex(const char *text)
{
    return QColor(QString::fromLatin1(text));
}

// The result is filled by position, so the values must follow the order of the fields in
// SkinTheme. The eleven colours share one type, so two swapped ones would still compile and show
// up only in the picture.
SkinTheme theme(const char *name, const char *backdrop, const char *panel, const char *stripe, const char *headerTop,
    const char *headerBottom, const char *title, const char *label, const char *value, const char *good,
    const char *bad, const char *frame, const char *family, int cornerRadius)
{
    return SkinTheme {QString::fromLatin1(name), hex(backdrop), hex(panel), hex(stripe), hex(headerTop),
        hex(headerBottom), hex(title), hex(label), hex(value), hex(good), hex(bad), hex(frame),
        QString::fromLatin1(family), cornerRadius};
}

} // namespace

// The colours match the skins' own configuration files in the mod pack.
const std::vector<SkinTheme> &skinThemes()
{
    // The first value also names the preview file, so 7HAZE ends up in previews/7HAZE.bmp; a
    // repeated name would overwrite the earlier skin's picture.
    static const std::vector<SkinTheme> themes {
        theme("7HAZE", "#120c1c", "#1e1530", "#281d3f", "#8a5cd0", "#4b2a7e", "#f4ecff", "#b9a6dd", "#e8dcff",
            "#7ee0a1", "#ff7a9a", "#c792ea", "DejaVu Sans Mono", 10),
        theme("SAFFRON", "#1f1408", "#2e2010", "#3a2914", "#ffc233", "#e08a00", "#2a1600", "#e8c98f", "#fff1d6",
            "#b5e06b", "#ff6a4d", "#f4a300", "DejaVu Sans", 6),
        theme("JUNIPER", "#0a1a17", "#112824", "#17332e", "#4fa893", "#2b6e60", "#eafff9", "#9cc9bd", "#d8f3ec",
            "#8ef0a8", "#f08c7a", "#3e8e7e", "DejaVu Serif", 4),
        theme("DEFAULT", "#15181b", "#23272c", "#2b3036", "#5b6672", "#3b434c", "#ffffff", "#b4bcc4", "#ffc94d",
            "#6fd36f", "#f05a4a", "#6b7682", "DejaVu Sans", 0),
        theme("CINDER4410", "#140d0c", "#211716", "#2c1d1b", "#e0552d", "#8e2a14", "#fff0e8", "#d6a796", "#ffd8c8",
            "#ffb347", "#ff4d3a", "#b23a1e", "DejaVu Sans Condensed", 2),
        theme("HALCYON", "#cfe6f5", "#f4fafe", "#e3f1fa", "#4fb0ef", "#1f78c1", "#ffffff", "#3f6680", "#16324a",
            "#17924a", "#d0342c", "#2b8fd6", "DejaVu Sans", 12),
        theme("TUNDRA_ICE", "#06101b", "#0d1b2a", "#13263a", "#cdeeff", "#7cc3ea", "#06263c", "#8fb8d4", "#e6f7ff",
            "#7fe3d0", "#ff8fa3", "#9ad1f0", "DejaVu Sans", 8),
        theme("ZZZ_OBSIDIAN", "#000000", "#07070a", "#101016", "#34343f", "#15151b", "#d8d4ff", "#8a8a9e", "#c8c8d8",
            "#7f5af0", "#e0466b", "#2c2c34", "DejaVu Sans Mono", 0),
    };
    return themes;
}

} // namespace zarn::pictures
