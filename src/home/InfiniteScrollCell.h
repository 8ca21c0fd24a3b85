#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// One cell of the log's list.
/// It shows a row of a log: message, icon, number and background.
class InfiniteScrollCell : public engine::Component
{
public:
    void UpdateData(int boukenNum, int turn);

    engine::Text* _textMessage = nullptr;
    engine::Text* _textTurn = nullptr;
    engine::Image* _imageIcon = nullptr;
    engine::Image* _imageBar = nullptr; // marks the rows with an icon, where a new event begins
    engine::Image* _imageBackGround = nullptr;
};
