#pragma once
// SceneDrawer: the window's renderer. It walks the same trees the headless client holds and draws
// them with OpenGL into an off-screen picture of the asked size, which the window then shows:
// - the scene through one camera: every object active in the hierarchy with an enabled Renderer and
//   a mesh (its MeshFilter's, or a SkinnedMeshRenderer's: moved by its bones on the GPU, each vertex
//   by its two bone weights and the bones' bind poses, when every vertex has weights, each bone a
//   bind pose and there are at most 32 bones; else drawn at the renderer's object), in its
//   first material's "_Color" (a colour never set, (0, 0, 0, 0), draws white; its alpha blends)
//   times, for a mesh with texture coordinates (from the picture's bottom left), its main texture
//   placed by the material's "_MainTex" offset and scale (ForSceneTexture: wrapped as the texture says; an opaque mesh leaves out the
//   texels less than half opaque, so a number's or a name's picture cuts out its letters); lit by
//   the scene's one sun (engine/render/SunLight.h: high, behind home plate; an "Unlit/..." shader is
//   not shaded), over the sky panorama when one is set (sky), else a sky-blue clear;
// - over it the root canvases in screen modes, in drawing order (sorting order, then scene order),
//   each element pre-order by sibling index, so that what comes later covers what came before:
//   an Image as the triangles of its type (engine/render/ImageMesh.h: simple, sliced by the
//   sprite's borders, tiled, filled, preserve-aspect) textured from its sprite's atlas picture and
//   tinted by its colour; a sprite whose atlas has no picture shows as a flat colour of its own
//   picked from its name (SpriteColor) times the image's colour, and the atlas is logged once
//   (engine/render/TextureCache.h); a RawImage as its texture (a picture, a render texture: the
//   view camera's picture, a photo) tinted, or its colour without one; a Text as its shown lines at
//   its drawn size and alignment in its colour, each colour run of its markup in the run's colour
//   (its alpha times the text's), under them the copies of its text effects (engine/ui/Shadow.h);
//   a wrapping text breaks again where the font's letters run wider than its box, a best-fit one
//   shrinks until the font's lines fit its box, and a truncating one keeps the lines that fit its
//   height (the first always shows; cutTexts names the texts cut so); the lines are kept from
//   frame to frame while the text, its font, size and wrap settings and its box stay the same;
//   each times the alpha of its canvas groups. A Mask or RectMask2D cuts what lies below it to its
//   rectangle (a scissor); a Mask whose graphic is not shown draws nothing itself. Textures upload
//   once and the triangles go in batches, one draw call per run of quads from one picture;
// - over them the controls of the frame's GUI pass (engine/gui/GUI.h), in drawing order: a style's
//   background as the flat colour of its picture's name (SpriteColor), the text in the style's
//   colour and size, from the top left or centred, cut at the rectangle's bottom.
// - with the scene objects the frame's mesh submissions (Graphics::DrawMesh, the crowd's seats) that
//   name the camera or none, batched by mesh and texture (engine/render/FrameMeshDrawer.h);
// The object-id pass draws the same scene objects with their ids instead of colours into a second
// off-screen target, leaving out those on kUnpickedLayer (looks that no touch should pick, such as
// a ball's trail): ObjectAt tells which object covers a pixel (touch picking and tests).
//
//     engine::SceneDrawer drawer;                    // needs a current GL context (engine::Window)
//     drawer.Draw(*camera, 1280, 720);
//     drawer.DrawIds(*camera, 1280, 720);
//     engine::GameObject* hit = drawer.ObjectAt(640, 360);
//     std::vector<std::uint8_t> rgba = drawer.ReadPixels();   // rows from the top
//
// DrawInto draws the scene alone (no canvases) through a camera into a render texture: into an
// off-screen picture of the texture's size of its own (the last Draw's picture stays), read back into
// the texture's pixels, which take the same read-back, PNG and database paths as a headless picture.
//
// While a drawer lives, the frames of its context count as drawn (Graphics::FramesDrawn).
//
// Pixel positions are x from the left and y from the top, as in pictures. A GL error in a frame
// throws std::runtime_error naming it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageMesh.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace engine {

class Camera;
class FrameMeshDrawer;
class GameObject;
class GlyphAtlas;
class Graphic;
class Mesh;
class RenderTexture;
class SkinnedMeshRenderer;
class Text;
class Texture;
class TextureCache;
class Transform;

class SceneDrawer {
public:
    // The layer whose objects the object-id pass leaves out.
    static constexpr int kUnpickedLayer = 2;
    static Color SkyColor() { return Color(0.53f, 0.75f, 0.93f, 1.0f); }
    // The flat colour that stands for a sprite's picture: an opaque hue chosen from the name, the
    // same for one name on every run.
    static Color SpriteColor(const std::string& name);
    // The light a surface facing `normal` gets: its colour is multiplied by this.
    static float Shade(const Vector3& normal);

    // The lettering in the font files (GlyphAtlas). Throws GlyphAtlas::FontMissing when a font is absent.
    explicit SceneDrawer(const std::vector<std::string>& fonts = DefaultFonts());
    static std::vector<std::string> DefaultFonts();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // The scene through the camera and the canvases over it.
    void Draw(const Camera& camera, int width, int height);
    // The scene through the camera into the texture's pixels (8-bit RGBA, rows from the top, opaque).
    void DrawInto(const Camera& camera, RenderTexture& target);
    // The object-id pass.
    void DrawIds(const Camera& camera, int width, int height);
    // The object drawn at a pixel of the last id pass, or null (sky, a canvas, outside the picture,
    // an object destroyed since).
    GameObject* ObjectAt(int x, int y) const;

    // The last Draw's picture: 8-bit RGBA, rows from the top.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the last picture as a PNG file; false with the reason in `why` when it cannot.
    bool WritePicture(const std::string& path, std::string& why) const;
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Copies the last Draw's picture into the current context's window frame buffer.
    void ShowInWindow(int windowWidth, int windowHeight) const;

    // How many scene objects the last Draw drew (the frame's mesh submissions not counted).
    int drawnObjects() const { return m_drawnObjects; }
    // The draw calls of the last Draw: the scene's objects and the interface's batches.
    int drawCalls() const { return m_drawCalls; }
    // What the last picture drew of the frame's mesh submissions.
    const FrameMeshDrawer& frameMeshes() const { return *m_frameMeshes; }
    // The sky behind the scene: a panorama picture, its width once round the horizon, its rows from
    // straight up (the top) to the horizon (the bottom row, which also shows below it); none (the
    // default) leaves the sky-blue clear.
    void sky(std::shared_ptr<Texture> panorama) { m_sky = std::move(panorama); }

    // The textures the drawer keeps on the device.
    const TextureCache& textures() const { return *m_textures; }

    // What of the last Draw's interface shows as flat blocks: the share of the picture whose topmost
    // interface image is drawn as a flat colour (an Image with no sprite or whose atlas has no
    // picture, a RawImage with no texture), and those images by the share each shows, largest
    // first, named by their path from the root canvas. Only images at least kCoverAlpha opaque
    // count; a fainter one shades what lies under it. Text leaves the cover as it is. Measured on
    // cells of kCoverCell pixels, a cell going to the image over its centre.
    static constexpr int kCoverCell = 8;
    static constexpr float kCoverAlpha = 0.75f;
    struct FlatBlock {
        std::string path;
        float share;
    };
    struct FlatCover {
        float share = 0.0f;
        std::vector<FlatBlock> blocks;
    };
    FlatCover flatCover() const;
    // The texts of the last Draw that show only some of their lines (a truncating text whose lines
    // do not all fit its box's height), named by their path from the root canvas, in drawing order.
    std::vector<std::string> cutTexts() const;

private:
    struct GpuMesh;
    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct Item {
        GameObject* object;
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 model;
        Color color;
        std::vector<Matrix4x4> skinning;  // a skinned mesh's bone matrices (empty: drawn by its model matrix)
        std::shared_ptr<Texture> texture{};           // the material's main texture
        Vector4 uvPlacement = Vector4(0, 0, 1, 1);  // its offset (x, y) and scale (z, w)
        bool unlit = false;                         // an "Unlit/..." shader: not shaded by the sun
        std::optional<float> levelTop{};            // a flat, level piece's height in the world
    };
    // The bone matrices a skinned mesh is drawn with; empty when it cannot be skinned.
    std::vector<Matrix4x4> Skinning(const SkinnedMeshRenderer& skin, const Mesh& mesh);
    // A transform's local-to-world matrix, kept for the scene being collected: a body's parts share
    // its bones, and each bone's matrix builds on its parents'.
    const Matrix4x4& WorldOf(const Transform& t);
    // The variants of the scene's programs: the flags a draw needs (engine/render/SceneDrawer.cpp).
    enum Variant : unsigned { kSkinned = 1, kTextured = 2, kCutout = 4, kUnlit = 8, kVariants = 16 };
    // One variant of a program, linked the first time a draw needs it, and the uniform locations
    // its draws set. `skin` holds the bone matrices last set, which the next draw of the same
    // bones leaves as they are.
    struct Program {
        unsigned id = 0;
        int mvp = -1, normalMatrix = -1, color = -1, uvPlacement = -1, skinMatrices = -1, objectId = -1;
        std::vector<Matrix4x4> skin;
    };
    Program& Lit(unsigned variant);
    Program& Ids(bool skinned);
    static void SetSkinning(Program& program, const std::vector<Matrix4x4>& skinning);

    std::vector<Item> CollectScene();
    void DrawScene(Target& target, const Camera& camera, int width, int height);
    std::vector<std::uint8_t> ReadTarget(const Target& target, int width, int height) const;
    const GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);
    void Bind(Target& target, int width, int height);
    void DrawCanvases(int width, int height);
    void DrawGUI(int width, int height);
    static constexpr float kFlatMode = 0.0f, kGlyphMode = 1.0f, kImageMode = 2.0f;
    static Vector4 NoClip() { return Vector4(-1e9f, -1e9f, 1e9f, 1e9f); }
    void DrawElement(Transform* t, const Vector4& clip, float scale);
    // True when the image is drawn as a flat colour.
    bool DrawImage(const Graphic& graphic, float x0, float y0, float x1, float y1, Color color, float scale);
    // The cover's cells whose centres lie in the rectangle and the clip go to the owner (an index
    // of m_flatImages, or -1 for a textured image).
    void Cover(float x0, float y0, float x1, float y1, const Vector4& clip, int owner);
    std::vector<std::string> Rewrap(const std::vector<std::string>& lines, int size, float width);
    // A text's shown lines and drawn size in a box of that size (picture pixels), kept from the
    // last frame while the text and every setting its lines follow stay as they were.
    struct TextLines {
        struct Key {
            std::string text;
            std::shared_ptr<Font> font;  // held, so its address names it
            int fontSize;
            bool bestFit;
            int minSize, maxSize;
            float lineSpacing;
            bool richText;
            HorizontalWrapMode horizontal;
            VerticalWrapMode vertical;
            float rectWidth, rectHeight, boxWidth, boxHeight;
            bool operator==(const Key&) const = default;
        };
        std::optional<Key> key;
        int size = 0;
        std::vector<std::string> lines;
        bool cut = false;   // lines were left out for want of height
        bool used = false;  // drawn this frame
    };
    const TextLines& LinesOf(const Text& text, float boxWidth, float boxHeight);
    void DrawText(const Text& text, float x0, float y0, float x1, float y1, const Color& color);
    void DrawRect(float x0, float y0, float x1, float y1, const Color& color, float mode, float u0 = 0, float v0 = 0,
                  float u1 = 0, float v1 = 0);
    void DrawTriangles(const std::vector<ImageMesh::Vertex>& triangles, const Color& color, unsigned texture);
    // Later quads are cut to the clip (x0, y0, x1, y1 in picture pixels from the bottom left).
    void Clip(const Vector4& clip);
    void FlushRects();
    void CheckErrors(const char* step) const;
    static Matrix4x4 ViewProjection(const Camera& camera, int width, int height);

    Program m_lit[kVariants], m_idPrograms[2];
    unsigned m_uiProgram = 0, m_skyProgram = 0, m_skyVao = 0;
    std::shared_ptr<Texture> m_sky;
    int m_uiScreen = -1, m_skyInverse = -1, m_skyHalfRow = -1;
    unsigned m_uiVao = 0, m_uiVbo = 0, m_glyphTexture = 0;
    int m_glyphVersion = -1;
    std::unique_ptr<GlyphAtlas> m_glyphs;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<FrameMeshDrawer> m_frameMeshes;
    unsigned m_batchTexture = 0;  // the picture the pending quads sample, 0 for none yet
    Vector4 m_batchClip = NoClip();
    int m_drawCalls = 0;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> m_meshes;
    std::unordered_map<const Transform*, Matrix4x4> m_worlds;  // WorldOf's, for the scene being collected
    Target m_picture, m_ids, m_offscreen;
    int m_width = 0, m_height = 0;
    int m_drawnObjects = 0;
    std::vector<Ref<GameObject>> m_idObjects;  // id n is m_idObjects[n - 1]
    std::vector<std::uint32_t> m_idPixels;     // rows from the top
    int m_idWidth = 0, m_idHeight = 0;
    std::vector<float> m_rectVertices;  // x, y, u, v, r, g, b, a, mode
    std::map<const Text*, TextLines> m_textLines;
    std::vector<int> m_cover;  // by cell, rows from the bottom: the flat image on top, -1 for none
    int m_coverColumns = 0, m_coverRows = 0;
    std::vector<Ref<GameObject>> m_flatImages;
    std::vector<Ref<GameObject>> m_cutTexts;
    // An object's path from the root of its tree ("Canvas/Panel/Label").
    static std::string PathOf(const GameObject& go);
    // The window draws the frames of the context it is made in: what code prepares only for the
    // cameras (Graphics::FramesDrawn) is prepared while it lives.
    Graphics::FrameViewer m_frameViewer;
};

}  // namespace engine
