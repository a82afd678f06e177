// Runs an action that should fail and hands back what it threw.
#pragma once

#include <optional>

namespace zetron::testing {

// The error of type `Error` that `action` threw, or nothing when it finished. A test writes
//     const auto error = errorFrom<FileError>([&] { loadPicture(path); });
//     QVERIFY2(error, "a damaged picture must throw");
// and then looks at *error.
template <typename Error, typename Action>
std::optional<Error> errorFrom(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace zetron::testing
