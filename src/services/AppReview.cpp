/*
 * Runs the review in two steps, each polled once a frame until it is done. The launch needs the
 * info that the request brings.
 */
#include "services/AppReview.h"

#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/Review.h"

namespace {

engine::Routine Complete(std::shared_ptr<const platform::Review::Operation> operation)
{
    while (!operation->isDone)
        co_await engine::NextFrame();
    if (!operation->error.empty())
        engine::Log::Error(operation->error);
}

} // namespace

engine::Routine AppReview::Request()
{
    platform::Review& review = *platform::Platform::Ins().review;
    const auto request = review.RequestFlow();
    co_await Complete(request);
    // Complete has already logged the error, and without the info there is nothing to launch.
    if (!request->error.empty())
        co_return;
    const auto launch = review.LaunchFlow(request->info);
    co_await Complete(launch);
}
