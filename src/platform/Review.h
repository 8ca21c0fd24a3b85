#pragma once

#include <memory>
#include <string>

namespace platform {

/// The store's review dialog, reached in two steps that each take their time.
class Review
{
public:
    struct Operation
    {
        bool isDone = false;
        std::string error; ///< The error's name; empty when all went well.
        std::string info;  ///< What a request found out, for the launch.
    };

    virtual ~Review() = default;
    virtual std::shared_ptr<const Operation> RequestFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchFlow(const std::string& info) = 0;
};

} // namespace platform
