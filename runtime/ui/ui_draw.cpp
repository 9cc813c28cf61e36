#include "runtime/ui/ui_draw.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui.h"
#include "runtime/ui/text_runs.h"
#include "runtime/render/ui_layer.h"
#include "runtime/ui/ui_layout.h"

namespace crumple {
namespace {

constexpr float kPi = 3.14159265358979f;
// A "rounded" image's corner radius, as a share of its smaller side.
constexpr float kRoundedCorner = 0.2f;
// Triangles of a full radial fill: enough that a rounded corner's arc shows no facets.
constexpr int kRadialSegments = 128;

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

// The outline an untextured image is drawn with, as seen from its centre: half sizes and the
// radius of its corners (a circle has corners as large as its smaller half size).
struct Outline {
    float halfWidth, halfHeight, corner;

    static Outline Of(const Image& image, ImVec2 a, ImVec2 b, bool textured) {
        float hw = (b.x - a.x) / 2, hh = (b.y - a.y) / 2;
        if (textured) return {hw, hh, 0};  // the picture has a shape of its own
        if (image.sprite == "circle") {
            float r = std::min(hw, hh);
            return {r, r, r};
        }
        if (image.sprite == "rounded") return {hw, hh, std::min(hw, hh) * 2 * kRoundedCorner};
        return {hw, hh, 0};
    }
    // Distance from the centre to the outline along the unit direction (dx, dy).
    float Reach(float dx, float dy) const {
        dx = std::fabs(dx);
        dy = std::fabs(dy);
        float t = std::min(dx > 0 ? halfWidth / dx : FLT_MAX, dy > 0 ? halfHeight / dy : FLT_MAX);
        float cx = halfWidth - corner, cy = halfHeight - corner;
        if (corner <= 0 || dx * t <= cx || dy * t <= cy) return t;  // a straight side
        // The corner's arc about (cx, cy): the far root of |t d - c| = corner.
        float along = dx * cx + dy * cy;
        float rest = cx * cx + cy * cy - corner * corner;
        return along + std::sqrt(std::max(along * along - rest, 0.0f));
    }
};

// A fan from the centre out to the image's outline, so that the fill keeps to the shape the
// image is drawn with (a rounded button's ring stays inside its corners).
void DrawRadial(ImDrawList& dl, const Image& image, ImVec2 a, ImVec2 b, ImU32 col, void* texture) {
    float f = Mathf::Clamp01(image.fillAmount);
    if (f <= 0) return;
    ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    Outline outline = Outline::Of(image, a, b, texture != nullptr);
    auto at = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle), r = outline.Reach(dx, dy);
        return ImVec2{c.x + r * dx, c.y + r * dy};
    };
    // From twelve o'clock; clockwise on screen is increasing angle with y pointing down. The
    // directions of the box's corners are steps of their own, so that no corner is cut off.
    float start = -kPi / 2, sweep = 2 * kPi * f * (image.fillFromStart ? 1.0f : -1.0f);
    int segments = std::max(3, static_cast<int>(kRadialSegments * f));
    std::vector<float> steps;  // shares of the sweep
    for (int i = 0; i <= segments; ++i) steps.push_back(static_cast<float>(i) / static_cast<float>(segments));
    float diagonal = std::atan2(outline.halfHeight, outline.halfWidth);
    float direction = sweep > 0 ? 1.0f : -1.0f;
    for (float corner : {diagonal, kPi - diagonal, kPi + diagonal, 2 * kPi - diagonal}) {
        float ahead = std::fmod(direction * (corner - start) + 4 * kPi, 2 * kPi);  // along the sweep
        float share = ahead / std::fabs(sweep);
        if (share > 0 && share < 1) steps.push_back(share);
    }
    std::sort(steps.begin(), steps.end());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        ImVec2 p0 = at(start + sweep * steps[i]);
        ImVec2 p1 = at(start + sweep * steps[i + 1]);
        if (texture) {
            // A triangle as a quad with two corners on one point.
            dl.AddImageQuad(texture, c, p0, p1, p1, Uv(c, a, b), Uv(p0, a, b), Uv(p1, a, b), Uv(p1, a, b), col);
        } else {
            dl.AddTriangleFilled(c, p0, p1, col);
        }
    }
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
        dl.AddRectFilled(a, b, col, std::min(b.x - a.x, b.y - a.y) * kRoundedCorner);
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
