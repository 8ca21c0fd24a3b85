#pragma once

#include "engine/Component.h"
#include "platform/Review.h"
#include "platform/Sharing.h"
#include "platform/desktop/Outside.h"

namespace platform {

/// A desktop has no store.
/// Its review dialog is a sheet that offers the game's review page, if the build has one.
class DesktopReview : public engine::Component, public Review
{
public:
    DesktopReview(Outside& outside, std::string page) : outside(outside), page(std::move(page)) {}

    std::shared_ptr<const Operation> RequestFlow() override;
    std::shared_ptr<const Operation> LaunchFlow(const std::string& info) override;

private:
    Outside& outside;
    std::string page;
};

/// The desktop's share sheet.
/// It shows the picture, and offers to open it or to copy the text that goes with it.
class DesktopSharing : public engine::Component, public Sharing
{
public:
    explicit DesktopSharing(Outside& outside) : outside(outside) {}

    void Share(ShareRequest request) override;

private:
    Outside& outside;
};

} // namespace platform
