/*
 * Draws the same moving textured quads in two ways and compares what a frame of each costs. Scene
 * gives the texture, the part of it that a quad shows, and the quad's place, which follows from
 * quad and frame number alone. SceneOnStage hands these to images on the display list, while
 * BareScene turns them into vertices by itself. Each counts its own frames, so both go through the
 * same motion. measure() lets the two windows take turns.
 */
#include "host/window/QtApplication.h"
#include "host/window/WindowHost.h"
#include "runtime/display/Image.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <cmath>

namespace lunko::tools {

namespace {

constexpr Size SCREEN{1280, 720};
constexpr int LAYER_COUNT = 3;
constexpr int SPRITE_COUNT = 300;
constexpr int SPRITE_SIDE = 128;
/// That of the design's 2048 units on this screen.
constexpr double SPRITE_SCALE = 0.625;

constexpr int ROUNDS = 12;
constexpr int FRAMES_A_ROUND = 30;

/// Three layers and a sprite in the quarters of one texture, all of them with clear and half-clear parts.
class Scene {
public:
    // Quads are numbered with the layers first: 0 to 2 are layers, 3 to 302 are sprites.
    static constexpr int QUAD_COUNT = LAYER_COUNT + SPRITE_COUNT;

    struct Place {
        Point position;
        double scale = 1;
        double rotation = 0;
    };

    const Texture& atlas() const { return *_atlas; }

    Drawing drawingOf(int quad) const
    {
        if (quad < LAYER_COUNT)
            return {_atlas, {0, 0, SCREEN.width, SCREEN.height}, {quad == 1 ? 0.5 : 0, quad == 2 ? 0.5 : 0, 0.5, 0.5}};
        // Sprites share the start of the last quarter: 0.5 * 128 / 1280 = 0.05 of the texture's
        // 2560 pixels is 128 again. The rectangle lies around the origin, so that a sprite turns
        // about its middle.
        return {_atlas,
                Rect{}.inflated(SPRITE_SIDE / 2.0, SPRITE_SIDE / 2.0),
                {0.5, 0.5, 0.5 * SPRITE_SIDE / SCREEN.width, 0.5 * SPRITE_SIDE / SCREEN.height}};
    }

    static Place placeOf(int quad, int frame)
    {
        if (quad < LAYER_COUNT)
            return {};
        const double time = frame / 60.0;
        // The centre keeps to 640 ± 580 and 360 ± 300, at least 60 pixels from the edges. A sprite
        // is 128 * 0.625 = 80 pixels wide and half its diagonal is about 57, so it stays whole on
        // the screen at any angle.
        return {{640 + 580 * std::sin(time + quad), 360 + 300 * std::cos(0.7 * time + 2.4 * quad)},
                SPRITE_SCALE,
                40 * time + quad};
    }

private:
    static std::shared_ptr<const Bitmap> paint()
    {
        auto bitmap = std::make_shared<Bitmap>(Size{2 * SCREEN.width, 2 * SCREEN.height});
        std::uint8_t* channel = bitmap->pixels.data();
        for (int y = 0; y < bitmap->size.height; ++y) {
            for (int x = 0; x < bitmap->size.width; ++x) {
                const int alpha = std::clamp(int(400 * std::sin(x / 40.0) * std::sin(y / 40.0)) + 128, 0, 255);
                // Colours are stored multiplied by alpha, as the QImage format in Node expects.
                // With alpha 128 the level 160 becomes 160 * 128 / 255 = 80, and the level 255
                // becomes alpha itself.
                for (const int level : {x % 256, y % 256, 160, 255})
                    *channel++ = std::uint8_t(level * alpha / 255);
            }
        }
        return bitmap;
    }

    // The capture paints the bitmap once, when the scene is made; the function hands out that same
    // one whenever it is called.
    std::shared_ptr<const Texture> _atlas = std::make_shared<Texture>(
        Size{2 * SCREEN.width, 2 * SCREEN.height}, [bitmap = paint()] { return bitmap; }, Texture::Filter::Mipmapped);
};

/// The scene as the application would show it: images on the display list, moved every frame.
class SceneOnStage : private Owner {
public:
    explicit SceneOnStage(const Scene& scene)
    {
        for (int quad = 0; quad < Scene::QUAD_COUNT; ++quad)
            runtime().stage().displayList().addChild(make<Image>(scene.drawingOf(quad)));
        runtime().renderer().enterFrame.add({this, [this] { move(); }});
        runtime().renderer().start();
    }

private:
    void move()
    {
        ++_frame;
        // Images are matched with quads by order alone, so the display list must hold just those
        // that the constructor added, in that order.
        for (int quad = 0; const Ref<DisplayObject>& image : runtime().stage().displayList().children()) {
            const Scene::Place place = Scene::placeOf(quad++, _frame);
            image->setPosition(place.position);
            image->setScale(place.scale);
            image->setRotation(place.rotation);
        }
    }

    int _frame = 0;
};

/// The yardstick: the same quads written straight into one geometry of Qt's scene graph.
class BareScene final : public QQuickItem {
public:
    BareScene(QQuickWindow& window, const Scene& scene) : QQuickItem(window.contentItem()), _scene(scene)
    {
        setFlag(ItemHasContents);
        // Each picture asks for the next. The signal can come from the render thread, while
        // update() belongs on the GUI thread, hence the queued connection.
        connect(&window, &QQuickWindow::frameSwapped, this, &QQuickItem::update, Qt::QueuedConnection);
    }

private:
    struct Node final : QSGGeometryNode {
        Node(QQuickWindow& window, const Bitmap& atlas)
            : texture(window.createTextureFromImage(QImage(atlas.pixels.data(), atlas.size.width, atlas.size.height,
                                                           QImage::Format_RGBA8888_Premultiplied)))
        {
            vertices.setDrawingMode(QSGGeometry::DrawTriangles);
            paint.setTexture(texture.get());
            paint.setFiltering(QSGTexture::Linear);
            setGeometry(&vertices);
            setMaterial(&paint);
        }

        std::unique_ptr<QSGTexture> texture;
        QSGGeometry vertices{QSGGeometry::defaultAttributes_TexturedPoint2D(), 6 * Scene::QUAD_COUNT};
        QSGOpaqueTextureMaterial paint;
    };

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override
    {
        Node* node = previous ? static_cast<Node*>(previous) : new Node(*window(), *_scene.atlas().pixels());
        QSGGeometry::TexturedPoint2D* vertex = node->vertices.vertexDataAsTexturedPoint2D();
        ++_frame;
        for (int quad = 0; quad < Scene::QUAD_COUNT; ++quad) {
            const auto [position, scale, rotation] = Scene::placeOf(quad, _frame);
            const Matrix toPixels = Matrix::compose(position, {scale, scale}, rotation);
            const auto [texture, frame, uv, mask] = _scene.drawingOf(quad);
            // Two triangles that share the diagonal from (1, 0) to (0, 1). The same corner picks
            // the point of the frame and that of the texture.
            for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
                const Point at =
                    toPixels.map(Point{frame.x + corner.x * frame.width, frame.y + corner.y * frame.height});
                vertex++->set(at.x, at.y, uv.x + corner.x * uv.width, uv.y + corner.y * uv.height);
            }
        }
        // Tells the renderer that the vertices have changed; writing into them does not.
        node->markDirty(QSGNode::DirtyGeometry);
        return node;
    }

    const Scene& _scene;
    int _frame = 0;
};

// Runs an event loop until the window has swapped `count` frames. The count must be at least 1 and
// the window must keep drawing, or else the loop does not end.
void drawFrames(QQuickWindow& window, int count)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (--count == 0)
            loop.quit();
    });
    loop.exec();
}

/// Only one window shows at a time, and each settles before it is timed.
void addRound(Cost& cost, QQuickWindow& window)
{
    window.show();
    // Keeps one-time work, such as making BareScene's node and texture, out of the measure.
    drawFrames(window, 5);
    cost.addRound(FRAMES_A_ROUND, [&] { drawFrames(window, FRAMES_A_ROUND); });
    window.hide();
}

// The order of declarations counts, as they are destroyed in reverse: the application object
// outlives the windows, and the scene outlives those that refer to it.
void measure(Report& report)
{
    const TemporaryFolder storage;
    const host::QtApplication qt;
    const Scene scene;

    host::WindowHost host(
        {.device = {.size = {{SCREEN.width, SCREEN.height}}, .storageDirectory = storage.path()}, .isPaced = false});
    const SceneOnStage sceneOnStage(scene);

    QQuickWindow bareWindow;
    bareWindow.setFormat(host.window().requestedFormat());
    bareWindow.resize(SCREEN.width, SCREEN.height);
    bareWindow.setColor(Qt::black);
    const BareScene bareScene(bareWindow, scene);

    Cost hosted;
    Cost bare;
    // Taking turns spreads a drift in the machine's speed over both, at 12 * 30 = 360 timed frames
    // each.
    for (int round = 0; round < ROUNDS; ++round) {
        addRound(hosted, host.window());
        addRound(bare, bareWindow);
    }
    report.show("a frame in the window host, processor", hosted.processorTime(), "ms");
    report.show("the same quads in one bare geometry, processor", bare.processorTime(), "ms");
    // Only this ratio has a goal: if the bare geometry takes 4 ms, 1.15 stands for 4.6 ms in the
    // host.
    report.check("the one over the other", hosted.processorTime() / bare.processorTime(), "times", 1.15);
    report.show("a frame in the window host, by the clock", hosted.clockTime(), "ms");
    report.show("the same quads in one bare geometry, by the clock", bare.clockTime(), "ms");
}

const Figure FIGURE("sprites", "300 moving sprites over three large layers at 1280x720", measure);

} // namespace

} // namespace lunko::tools
