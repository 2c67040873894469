#pragma once
// Text: a graphic that shows a string in a font at a size, laid out in its RectTransform's rectangle
// with no renderer (engine/text/Font.h gives the metrics; the fixed-advance font unless one is set).
//
// Markup (supportRichText, on unless set): <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> (the
// common colour names: red, green, blue, white, black, yellow, cyan, magenta, grey, orange, ...) colour
// the text up to their </color>; <b>, <i> and <size=n> with their closing tags are read and take no
// room. A tag that does not parse, and a closing tag that closes nothing open, is shown as it stands.
// The entities &lt; &gt; and &amp; show '<', '>' and '&', so EscapeMarkup makes any string show
// literally inside marked-up text: a name a player typed or a peer sent cannot inject tags. With
// supportRichText off everything shows as it stands.
//
// Layout: lines break at '\n' and, with horizontalOverflow Wrap, between words (a word wider than the
// rectangle breaks between characters). preferredWidth is the widest line unwrapped at fontSize;
// preferredHeight the height of the lines wrapped to the rectangle's width at fontSize. With
// resizeTextForBestFit the text is drawn at the largest whole size from resizeTextMaxSize down to
// resizeTextMinSize at which its wrapped lines fit the rectangle (resizeTextMinSize when none does):
// that is bestFitSize(); without best fit it is fontSize. A new text or size setting marks the
// layout for the frame's layout step (Graphic::SetLayoutDirty).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Cloneable<Text, Graphic> {
public:
    // A stretch of shown text in one colour (none: the graphic's colour).
    struct Run {
        std::string text;
        std::optional<Color> color;
    };

    Text() = default;
    const std::string& text() const { return m_text; }
    void text(const std::string& value) { Set(m_text, value); }

    std::shared_ptr<Font> font() const { return m_font ? m_font : Font::Default(); }
    void font(std::shared_ptr<Font> value) { Set(m_font, std::move(value)); }
    int fontSize() const { return m_fontSize; }
    void fontSize(int value) { Set(m_fontSize, value < 0 ? 0 : value); }
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float value) { Set(m_lineSpacing, value); }
    TextAnchor alignment() const { return m_alignment; }
    void alignment(TextAnchor value) { m_alignment = value; }
    bool supportRichText() const { return m_supportRichText; }
    void supportRichText(bool value) { Set(m_supportRichText, value); }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void horizontalOverflow(HorizontalWrapMode value) { Set(m_horizontalOverflow, value); }
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void verticalOverflow(VerticalWrapMode value) { Set(m_verticalOverflow, value); }
    bool resizeTextForBestFit() const { return m_bestFit; }
    void resizeTextForBestFit(bool value) { Set(m_bestFit, value); }
    int resizeTextMinSize() const { return m_minSize; }
    void resizeTextMinSize(int value) { Set(m_minSize, value < 0 ? 0 : value); }
    int resizeTextMaxSize() const { return m_maxSize; }
    void resizeTextMaxSize(int value) { Set(m_maxSize, value < 0 ? 0 : value); }

    // The text as shown, split into runs by colour (markup read when supportRichText).
    std::vector<Run> Runs() const;
    // The shown characters without markup.
    std::string shownText() const;
    float preferredWidth() const;
    float preferredHeight() const;
    // The size the text is drawn at.
    int bestFitSize() const;
    // The shown lines at the drawn size.
    std::vector<std::string> Lines() const;

    // The string with '<', '>' and '&' as entities, so that it shows as it stands in marked-up text.
    static std::string EscapeMarkup(const std::string& s);

private:
    // Stores a setting that the text's size follows; a new value marks the layout.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetLayoutDirty();
    }
    std::vector<std::u32string> Wrap(float size, float width) const;
    bool Fits(float size) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    float m_lineSpacing = 1.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_supportRichText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
};

}  // namespace engine
