/*
 * Plays a consent SDK from a script: Update takes over the scripted status, Load hands out a form
 * or an error, and Show waits for an answer, which Dismiss turns into a status and stored
 * purposes. Callbacks never run inside the call that asks for them, as Deliver queues them on the
 * native bridge. One mutex guards the state and is not held while they run.
 */
#include "platform/consent/ConsentSdk.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/consent/SharedPreferences.h"

#include <mutex>
#include <thread>

namespace platform::consent
{
namespace
{
struct State
{
    std::mutex mutex;
    bool mainThreadEvents = false;
    ConsentSdk::Script script;
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    ConsentForm::DismissedCallback shownForm;
    bool formShown = false;
    int updates = 0, loads = 0, shows = 0;
    std::optional<ConsentRequestParameters> lastRequest;
};

State& S()
{
    static State state;
    return state;
}

const bool s_resetRegistered = (engine::Engine::AddResetHook(&ConsentSdk::Reset), true);

// Later, as the SDK answers: on the main thread when asked to, else on a worker thread.
void Deliver(std::function<void()> callback, bool onWorkerThread)
{
    NativeBridge::RunOnUiThread(
        [callback = std::move(callback), onWorkerThread]
        {
            if (!onWorkerThread)
            {
                callback();
                return;
            }
            // The callback gets a thread of its own, and the join keeps later queued actions
            // waiting until it is done. It must not wait for the main thread, which is blocked
            // here meanwhile.
            std::thread worker(callback);
            worker.join();
        });
}

bool EventsOnWorker()
{
    // Read when the request is made, so changing the setting does not move an answer already
    // queued.
    std::lock_guard lock(S().mutex);
    return !S().mainThreadEvents;
}

void Dismiss(ConsentSdk::Answer answer)
{
    ConsentForm::DismissedCallback callback;
    bool onWorker = true;
    {
        std::lock_guard lock(S().mutex);
        callback = std::move(S().shownForm);
        // A moved-from std::function may still hold something, so it is emptied explicitly; a
        // second Dismiss then finds no callback.
        S().shownForm = nullptr;
        S().formShown = false;
        // Dismissal has its own switch in the script and does not follow
        // SetRaiseEventsOnMainThread.
        onWorker = S().script.dismissOnWorkerThread;
        // With an error the form still counts as closed, but status and stored purposes stay as
        // they were.
        if (!answer.dismissError)
        {
            S().status = answer.statusAfter;
            SharedPreferences::SetString(kPurposeConsentsKey, answer.purposeConsents);
        }
    }
    // Queued after the status and purposes are written, so the callback already reads the new
    // values.
    if (callback) Deliver([callback, error = answer.dismissError] { callback(error); }, onWorker);
}
} // namespace

void ConsentForm::Load(LoadedCallback onLoaded)
{
    std::optional<FormError> error;
    {
        std::lock_guard lock(S().mutex);
        ++S().loads;
        error = S().script.loadError;
    }
    // The callback gets either a form or an error: a scripted load error leaves the form null.
    auto form = error ? nullptr : std::make_shared<ConsentForm>();
    if (onLoaded) Deliver([onLoaded, form, error] { onLoaded(form, error); }, EventsOnWorker());
}

void ConsentForm::Show(DismissedCallback onDismissed)
{
    std::optional<ConsentSdk::Answer> answer;
    {
        std::lock_guard lock(S().mutex);
        ++S().shows;
        S().shownForm = std::move(onDismissed);
        S().formShown = true;
        if (!S().script.answers.empty())
        {
            // Answers are used up front to back, one per Show. A form shown in frame 1 is
            // dismissed at the start of frame 2 and its callback runs at the start of frame 3, as
            // each step is queued anew. With no answer left it stays up until AnswerShownForm.
            answer = S().script.answers.front();
            S().script.answers.pop_front();
        }
    }
    // The player answers while the form is on screen, a frame later at the earliest.
    if (answer) NativeBridge::RunOnUiThread([answer = *answer] { Dismiss(answer); });
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdatedCallback onUpdated)
{
    (void)s_resetRegistered;
    std::optional<FormError> error;
    {
        std::lock_guard lock(S().mutex);
        ++S().updates;
        S().lastRequest = parameters;
        error = S().script.updateError;
        // Only the first successful update takes the scripted status. Later ones keep the current
        // status, so they do not undo what the player answered; a failed one changes nothing and
        // leaves the next free to succeed.
        if (!error && !S().updated)
        {
            S().status = S().script.status;
            S().updated = true;
        }
    }
    if (onUpdated) Deliver([onUpdated, error] { onUpdated(error); }, EventsOnWorker());
}

bool ConsentInformation::IsConsentFormAvailable()
{
    std::lock_guard lock(S().mutex);
    return S().script.formAvailable;
}

ConsentStatus ConsentInformation::GetConsentStatus()
{
    std::lock_guard lock(S().mutex);
    return S().status;
}

void ConsentSdk::SetRaiseEventsOnMainThread(bool onMainThread)
{
    std::lock_guard lock(S().mutex);
    S().mainThreadEvents = onMainThread;
}

bool ConsentSdk::RaiseEventsOnMainThread()
{
    std::lock_guard lock(S().mutex);
    return S().mainThreadEvents;
}

void ConsentSdk::SetScript(Script script)
{
    std::lock_guard lock(S().mutex);
    // Replaces the whole script, unused answers included. The current status stays, as it is read
    // from the script only in Update.
    S().script = std::move(script);
}

ConsentSdk::Script ConsentSdk::GetScript()
{
    std::lock_guard lock(S().mutex);
    return S().script;
}

bool ConsentSdk::AnswerShownForm(Answer answer)
{
    // IsFormShown has released the mutex by the time Dismiss locks it; holding it across both
    // would deadlock.
    if (!IsFormShown()) return false;
    Dismiss(std::move(answer));
    return true;
}

bool ConsentSdk::IsFormShown()
{
    std::lock_guard lock(S().mutex);
    return S().formShown;
}

int ConsentSdk::updateCount()
{
    std::lock_guard lock(S().mutex);
    return S().updates;
}
int ConsentSdk::loadCount()
{
    std::lock_guard lock(S().mutex);
    return S().loads;
}
int ConsentSdk::showCount()
{
    std::lock_guard lock(S().mutex);
    return S().shows;
}
std::optional<ConsentRequestParameters> ConsentSdk::lastRequest()
{
    std::lock_guard lock(S().mutex);
    return S().lastRequest;
}

void ConsentSdk::Reset()
{
    std::lock_guard lock(S().mutex);
    // Reset field by field because State holds a mutex and cannot be assigned as a whole. Stored
    // purposes are not touched here.
    S().mainThreadEvents = false;
    S().script = Script{};
    S().status = ConsentStatus::Unknown;
    S().updated = false;
    S().shownForm = nullptr;
    S().formShown = false;
    S().updates = S().loads = S().shows = 0;
    S().lastRequest.reset();
}

} // namespace platform::consent
