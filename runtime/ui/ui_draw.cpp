#include "runtime/ui/ui_draw.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui.h"
#include "runtime/ui/text_runs.h"
#include "runtime/render/ui_layer.h"
#include "runtime/ui/ui_layout.h"

namespace crumple {
namespace {

constexpr float kPi = 3.14159265358979f;

// Canvas units (origin lower-left, y up) to ImGui pixels (origin top-left, y down).
struct ToScreen {
    float scale;
    float screenHeight;
    ImVec2 operator()(Vector2 p) const { return {p.x * scale, screenHeight - p.y * scale}; }
    ImVec2 Min(const Rect& r) const { return (*this)(Vector2{r.x, r.yMax()}); }
    ImVec2 Max(const Rect& r) const { return (*this)(Vector2{r.xMax(), r.y}); }
};

ImU32 ToColor(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color ImageColor(const Image& image) {
    const Button* button = image.GetComponent<Button>();
    return button ? Multiply(image.color, button->tint()) : image.color;
}

// The part of the rectangle a linear fill leaves showing.
Rect LinearFill(const Image& image, Rect r) {
    float f = Mathf::Clamp01(image.fillAmount);
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        float w = r.width * f;
        return {image.fillFromStart ? r.x : r.xMax() - w, r.y, w, r.height};
    }
    float h = r.height * f;
    return {r.x, image.fillFromStart ? r.y : r.yMax() - h, r.width, h};
}

// Texture coordinates of a screen point inside the image's full rectangle [a, b].
ImVec2 Uv(ImVec2 p, ImVec2 a, ImVec2 b) { return {(p.x - a.x) / (b.x - a.x), (p.y - a.y) / (b.y - a.y)}; }

void DrawRadial(ImDrawList& dl, const Image& image, ImVec2 a, ImVec2 b, ImU32 col, void* texture) {
    float f = Mathf::Clamp01(image.fillAmount);
    if (f <= 0) return;
    ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    float radius = std::hypot(b.x - a.x, b.y - a.y) / 2 + 1;
    // From twelve o'clock; clockwise on screen is increasing angle with y pointing down.
    float start = -kPi / 2, sweep = 2 * kPi * f * (image.fillFromStart ? 1.0f : -1.0f);
    int segments = std::max(3, static_cast<int>(64 * f));
    dl.PushClipRect(a, b, true);
    for (int i = 0; i < segments; ++i) {
        float t0 = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        float t1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(segments);
        ImVec2 p0{c.x + radius * std::cos(t0), c.y + radius * std::sin(t0)};
        ImVec2 p1{c.x + radius * std::cos(t1), c.y + radius * std::sin(t1)};
        if (texture) {
            // A triangle as a quad with two corners on one point.
            dl.AddImageQuad(texture, c, p0, p1, p1, Uv(c, a, b), Uv(p0, a, b), Uv(p1, a, b), Uv(p1, a, b), col);
        } else {
            dl.AddTriangleFilled(c, p0, p1, col);
        }
    }
    dl.PopClipRect();
}

// The part of the picture an image shows: texture coordinates of its top-left and lower-right.
struct UvRect {
    ImVec2 min{0, 0}, max{1, 1};
};

void DrawRotatedQuad(ImDrawList& dl, ImVec2 a, ImVec2 b, ImVec2 pivot, float degrees, ImU32 col, void* texture,
                     UvRect uv) {
    // Anticlockwise on a y-up canvas is clockwise-negative on the y-down screen.
    float r = -degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    auto turn = [&](ImVec2 p) {
        float x = p.x - pivot.x, y = p.y - pivot.y;
        return ImVec2{pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
    };
    ImVec2 p1 = turn(a), p2 = turn({b.x, a.y}), p3 = turn(b), p4 = turn({a.x, b.y});
    if (texture) {
        dl.AddImageQuad(texture, p1, p2, p3, p4, uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}, col);
    } else {
        dl.AddQuadFilled(p1, p2, p3, p4, col);
    }
}

void DrawImage(ImDrawList& dl, const Image& image, const UiNode& node, const ToScreen& to) {
    ImU32 col = ToColor(ImageColor(image));
    if ((col & IM_COL32_A_MASK) == 0 || node.rect.width <= 0 || node.rect.height <= 0) return;
    void* texture = UiLayer::TextureId(image.texture);
    if (image.texture && !texture) return;  // no picture to show, and not a block of its tint
    ImVec2 full0 = to.Min(node.rect), full1 = to.Max(node.rect);
    if (image.fillMethod == Image::FillMethod::Radial360) {
        DrawRadial(dl, image, full0, full1, col, texture);
        return;
    }
    Rect shown = LinearFill(image, node.rect);
    if (shown.width <= 0 || shown.height <= 0) return;
    ImVec2 a = to.Min(shown), b = to.Max(shown);
    // A partial fill shows its part of the picture, not all of it squeezed.
    UvRect uv{Uv(a, full0, full1), Uv(b, full0, full1)};
    if (node.rotation != 0) {
        DrawRotatedQuad(dl, a, b, to(node.pivot), node.rotation, col, texture, uv);
    } else if (texture) {
        dl.AddImage(texture, a, b, uv.min, uv.max, col);
    } else if (image.sprite == "circle") {
        ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
        dl.AddCircleFilled(c, std::min(b.x - a.x, b.y - a.y) / 2, col, 48);
    } else if (image.sprite == "rounded") {
        dl.AddRectFilled(a, b, col, std::min(b.x - a.x, b.y - a.y) * 0.2f);
    } else {
        dl.AddRectFilled(a, b, col);
    }
}

float RunWidth(ImFont* font, float size, const TextRun& run) {
    ImVec2 s = font->CalcTextSizeA(size, FLT_MAX, 0, run.text.c_str(), run.text.c_str() + run.text.size());
    return s.x + (run.bold ? 1.0f : 0.0f);
}

float LineWidth(ImFont* font, float size, const TextLine& line) {
    float w = 0;
    for (const TextRun& run : line) w += RunWidth(font, size, run);
    return w;
}

// Breaks lines at spaces so that none passes maxWidth (a single long word still overflows).
std::vector<TextLine> Wrap(ImFont* font, float size, const std::vector<TextLine>& lines, float maxWidth) {
    std::vector<TextLine> out;
    for (const TextLine& line : lines) {
        out.emplace_back();
        float width = 0;
        for (const TextRun& run : line) {
            std::size_t start = 0;
            while (start <= run.text.size()) {
                std::size_t space = run.text.find(' ', start);
                std::string word = run.text.substr(start, space == std::string::npos ? std::string::npos : space - start + 1);
                TextRun piece{word, run.bold};
                float w = RunWidth(font, size, piece);
                if (width > 0 && width + w > maxWidth) {
                    out.emplace_back();
                    width = 0;
                }
                if (!word.empty()) out.back().push_back(piece);
                width += w;
                if (space == std::string::npos) break;
                start = space + 1;
            }
        }
    }
    return out;
}

bool ShowsCaret(const Text& text) {
    const Transform* parent = text.transform().parent();
    const InputField* field = parent ? parent->gameObject().GetComponent<InputField>() : nullptr;
    if (!field || field->textComponent.get() != &text || !field->isFocused()) return false;
    return std::fmod(Time::unscaledTime(), 1.0) < 0.5;
}

void DrawText(ImDrawList& dl, const Text& text, const UiNode& node, const ToScreen& to) {
    // A panel hidden by scaling it to 0 hides its texts too.
    float size = text.fontSize * to.scale * std::min(std::fabs(node.scale.x), std::fabs(node.scale.y));
    ImFont* font = UiLayer::Font(size);
    if (!font || size < 1 || text.color.a <= 0) return;
    std::string shown = text.text + (ShowsCaret(text) ? "|" : "");
    auto lines = SplitTextRuns(shown, text.richText, text.bold);
    ImVec2 a = to.Min(node.rect), b = to.Max(node.rect);
    if (text.wrap) lines = Wrap(font, size, lines, b.x - a.x);
    float height = size * static_cast<float>(lines.size());
    float y = text.verticalAlignment == Text::VerticalAlignment::Top      ? a.y
              : text.verticalAlignment == Text::VerticalAlignment::Bottom ? b.y - height
                                                                           : (a.y + b.y - height) / 2;
    ImU32 col = ToColor(text.color);
    for (const TextLine& line : lines) {
        float w = LineWidth(font, size, line);
        float x = text.alignment == Text::Alignment::Left    ? a.x
                  : text.alignment == Text::Alignment::Right ? b.x - w
                                                             : (a.x + b.x - w) / 2;
        for (const TextRun& run : line) {
            const char* s = run.text.c_str();
            dl.AddText(font, size, {x, y}, col, s, s + run.text.size());
            // No bold face in the atlas: a second pass one pixel over thickens the strokes.
            if (run.bold) dl.AddText(font, size, {x + 1, y}, col, s, s + run.text.size());
            x += RunWidth(font, size, run);
        }
        y += size;
    }
}

}  // namespace

void UiDraw::DrawCanvases() {
    auto height = static_cast<float>(Screen::height());
    std::vector<UiNode> nodes;
    UiLayout::Build(nodes);
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    for (const UiNode& node : nodes) {
        ToScreen to{node.canvas->scaleFactor(), height};
        dl.PushClipRect(to.Min(node.clip), to.Max(node.clip), true);
        for (const auto& c : node.object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(dl, *image, node, to);
            if (auto* text = dynamic_cast<const Text*>(c.get())) DrawText(dl, *text, node, to);
        }
        dl.PopClipRect();
    }
}

}  // namespace crumple
