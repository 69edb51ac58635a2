/*
 * Compares what UI texts report about their characters, lines and size with the renderer's own
 * text layout. The fixture tests place labels on the shared canvas and query them directly,
 * without drawing a frame. The last test uses a bare runtime instead, because it has to control
 * when a renderer is created and destroyed.
 */
#include "SceneFixture.h"

#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/ui/TextMeasurer.h"

using namespace platform::ui;

class PangoTextMeasurerTest : public SceneFixture {};

TEST_F(PangoTextMeasurerTest, CountsThaiClustersAndFindsTheFirstLine) {
    struct Case {
        const char* text;
        int characters;
    };
    // A consonant with its vowel and tone marks is one character.
    const Case cases[] = {{"สวัสดี", 4}, {"น้ำ", 1}, {"ที่นี่", 2}, {"Hi 5", 4}, {"", 0}};
    for (const Case& c : cases) {
        Text& text = Label(canvasObject, c.text, 0, 0, 1000, 100, c.text);
        EXPECT_EQ(text.CharacterCount(), c.characters) << c.text;
        EXPECT_EQ(text.LineCount(), c.characters ? 1 : 0) << c.text;
    }

    Text& wrapped = Label(canvasObject, "Wrapped", 0, 0, 300, 600, "วันนี้รู้สึกอย่างไรบ้าง เล่าให้ฟังได้นะ ไม่ต้องรีบ");
    ASSERT_GT(wrapped.LineCount(), 1);
    auto layout = renderer.Layouts().Get(wrapped.GetText(), platform::render::TextStyle{}, 300, 600);
    EXPECT_EQ(wrapped.FirstLineStart(), 0);
    // The end is inclusive, one before the start of the second line. The ASSERT_GT above stops the
    // test before entry 1 is read for a text that did not wrap.
    EXPECT_EQ(wrapped.FirstLineEnd(), layout->LineStarts()[1] - 1);
    EXPECT_LE(wrapped.PreferredSize().x, 300);
    EXPECT_GT(wrapped.PreferredSize().y, 38 * 1.4f * 1.5f);
}

TEST(PangoTextMeasurerInstallTest, ARendererMeasuresWhileItLives) {
    platform::runtime::Runtime runtime;
    auto& text = runtime.CreateObject("Label").AddComponent<Text>();
    text.SetText("ที่นี่");
    EXPECT_EQ(text.CharacterCount(), 2); // the fallback joins marks too
    {
        // The inner scope ends the renderer's life, so the check after it sees the measurer that
        // remains once the renderer is gone.
        platform::render::SceneRenderer renderer;
        EXPECT_NE(dynamic_cast<const platform::render::PangoTextMeasurer*>(&TextMeasurer::Get()), nullptr);
        text.SetText("ab\ncd");
        EXPECT_EQ(text.LineCount(), 2);
    }
    EXPECT_EQ(dynamic_cast<const platform::render::PangoTextMeasurer*>(&TextMeasurer::Get()), nullptr);
}
