/*
 * Decides whether this process is the first on its package root. Holding the lock makes it the
 * first, and it then opens the channel for later starts; otherwise it asks the holder to raise its
 * window and records the answer.
 */
#include "platform/appmodel/SingleInstance.h"

#include "platform/storage/ApplicationData.h"

#include <thread>

namespace Platform::ApplicationModel {

SingleInstance SingleInstance::Claim(const std::filesystem::path& root)
{
    return Claim(root, Options{});
}

SingleInstance SingleInstance::Claim(const std::filesystem::path& root, const Options& options)
{
    SingleInstance instance;
    // The folder has to exist before canonical, which fails on a missing path.
    Storage::ApplicationData::EnsureFolder(root);
    // Two spellings of one folder (a link, "..") are one root.
    instance.root_ = std::filesystem::canonical(root);
    const std::string name = InstanceChannel::NameFor(instance.root_, options.user);
    const std::filesystem::path lockFile = instance.root_ / LockFileName;

    for (int attempt = 1;; ++attempt) {
        // Tried anew on every round, so a holder that exits meanwhile is succeeded by this
        // process.
        if (auto lock = InstanceLock::TryTake(lockFile)) {
            instance.lock_ = std::move(lock);
            try {
                instance.channel_ = InstanceChannel::Listen(name, options.user);
            } catch (const std::system_error& error) {
                // The lock alone decides who is first: without a channel the claim still stands,
                // and the error is kept.
                instance.listenError_ = error.code();
            }
            return instance;
        }
        if (auto request = InstanceChannel::Connect(name, options.user, options.answerTimeout)) {
            instance.answer_ = request->AwaitAnswer(options.answerTimeout);
            return instance;
        }
        // The holder may not be listening yet, hence the retries. Three attempts mean two pauses;
        // a limit of 0 still allows one attempt.
        if (attempt >= options.attempts) {
            // The lock is held, so the first is running even though it did not listen.
            instance.answer_ = InstanceRequest::Answer::NoAnswer;
            return instance;
        }
        if (options.sleep) {
            options.sleep(options.pause);
        } else {
            std::this_thread::sleep_for(options.pause);
        }
    }
}

} // namespace Platform::ApplicationModel
