#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace tovan_test
{
// Runs `work` on a thread of its own and waits up to `limit` for it. A call
// still running then cannot be stopped, so the program reports it and ends:
// a regression fails the test instead of hanging the suite. The limit is a
// guard against hangs, far above the time the work should take.
inline void finishOrEndTheRun (const char* what, std::function<void()> work,
                               std::chrono::seconds limit = std::chrono::seconds (10))
{
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();

    std::thread ([done, work = std::move (work)] {
        work();
        done->set_value();
    }).detach();

    if (finished.wait_for (limit) != std::future_status::ready)
    {
        std::fprintf (stderr, "%s did not finish within %d s\n", what, (int) limit.count());
        std::fflush (stderr);
        std::_Exit (1);
    }
}
} // namespace tovan_test
