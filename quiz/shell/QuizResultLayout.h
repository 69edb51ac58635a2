#pragma once

#include "quiz/shell/QuizLayout.h"

#include <string>

namespace platform::ui {
class ScrollView;
}

namespace quiz {

// The pieces the quiz result screens share: the score with its caption and the band's headline,
// and the band's text scrolling when it is long.
class QuizResultLayout {
public:
    // Inside the card's padding.
    static constexpr float PAD = foundation::Theme::SPACE_XL;
    static constexpr float INNER = QuizLayout::COLUMN - 2 * PAD;
    // Where the band's text starts in the card.
    static constexpr float DESCRIPTION_TOP = PAD + 380;

    // The frame of a result under a title: the card from CARD_TOP, "play again" and the way out
    // under it.
    static constexpr float ROW = foundation::Theme::SPACE_M;
    static constexpr float CARD_TOP = QuizLayout::M + 140;
    static constexpr float BUTTONS_Y =
        QuizLayout::H - QuizLayout::M - foundation::Theme::PRIMARY_BUTTON_HEIGHT;
    static constexpr float PLAY_AGAIN_Y = BUTTONS_Y - ROW - foundation::Theme::SECONDARY_BUTTON_HEIGHT;
    static constexpr float CARD_HEIGHT = PLAY_AGAIN_Y - foundation::Theme::SPACE_L - CARD_TOP;

    // The back button named back and the bold title beside it.
    static void TitleHead(platform::runtime::SceneObject& screen, const std::string& back,
                          const std::string& title);
    // The secondary "play again" button at PLAY_AGAIN_Y and the primary way out at BUTTONS_Y;
    // gives the first.
    static platform::ui::Button& PlayAgainAndExit(platform::runtime::SceneObject& screen,
                                                  const std::string& playAgain,
                                                  const std::string& playAgainLabel, const std::string& exit,
                                                  const std::string& exitLabel);

    struct Score {
        platform::ui::Text& score;
        platform::ui::Text& header;
    };
    // The centred caption, the score under it, the bold headline and a divider, from the top of
    // parent.
    static Score ScoreBlock(platform::runtime::SceneObject& parent, const std::string& caption);

    struct Description {
        platform::ui::ScrollView& scroll;
        platform::ui::Text& text;
    };
    // The band's text in a clipped "DescriptionArea" from DESCRIPTION_TOP down to the card's
    // padding, scrolling when it is longer.
    static Description ScrollingDescription(platform::runtime::SceneObject& card, float cardHeight);
};

} // namespace quiz
