/*
 * Builds the POST, GET and PUT requests of the player endpoint from option objects and queues
 * them. Creation and lookup go to a server passed in, while the updates and the social
 * authentication use RequestQueueing and so depend on the facade's server access. The answer to a
 * creation passes through a wrapper that runs a shared static hook before the caller's callback.
 * That hook has to be installed before the answer arrives, and ResetStaticState clears it.
 */
#include "server/requests/PlayersRequest.h"

#include "core/utils/VendorID.h"
#include "engine/core/Engine.h"
#include "server/Server.h"
#include "server/requests/RequestQueueing.h"

#include <utility>

namespace VTServer
{

using VTCore::Variant;

// Defined ahead of s_resetRegistered, so it is constructed before the reset hook is registered;
// such statics of one source file initialise in order of definition.
QueueCallbacks::HandlerCallback PlayersRequest::s_newUserCreatedServerCallback;

namespace
{
// The comma expression registers the reset hook during static initialisation and then yields true,
// which gives the call a constant to initialise.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&PlayersRequest::ResetStaticState), true);

// Leaves uriObject and action empty unless given, so the builders below pass just the parts they
// need and then set the flags that differ.
Server::Request UsersRequest(const char* method, std::string uriObject = {}, std::string action = {})
{
    Server::Request request;
    request.method = method;
    request.endpoint = PlayersRequest::ENDPOINT;
    request.uriObject = std::move(uriObject);
    request.action = std::move(action);
    return request;
}

void AddIfSet(Variant::Table& args, const char* key, const std::optional<std::string>& value)
{
    // Null and "" are treated alike and leave the key out, so an update cannot blank a field:
    // m_name = "" sends no "name".
    if (value && !value->empty()) args.Set(key, Variant(*value));
}
} // namespace

void PlayersRequest::ResetStaticState()
{
    (void)s_resetRegistered;
    // From here on DoInteruptTask does nothing until a new hook is installed.
    s_newUserCreatedServerCallback = nullptr;
}

void PlayersRequest::SetNewUserCreatedServerCallback(QueueCallbacks::HandlerCallback callback)
{
    s_newUserCreatedServerCallback = std::move(callback);
}

// Const because CreateUser keeps the wrapper in a non-mutable lambda, where captures are const.
// The hook goes first, so whatever it stores is in place when the caller's callback runs; an empty
// caller's callback is skipped.
void PlayersRequest::NewUserCreatedInterupt::InteruptSuccessCallback(ResponseObjectHandler* response) const
{
    DoInteruptTask(response);
    if (m_successCallback) m_successCallback(response);
}

// Reads the hook when the answer arrives, not when the request was queued, so a hook set or
// cleared in between is what counts.
void PlayersRequest::NewUserCreatedInterupt::DoInteruptTask(ResponseObjectHandler* response)
{
    if (s_newUserCreatedServerCallback) s_newUserCreatedServerCallback(response);
}

void PlayersRequest::UsersOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    Variant::List ids;
    for (const std::string& id : m_playerIDs)
        ids.emplace_back(id);
    AddArg(args, KEY_PLAYER_IDS, Variant(std::move(ids)));
}

void PlayersRequest::UpdateOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    AddIfSet(args, "country", m_countryCode);
    AddIfSet(args, "social_auth_code", m_socialAuthCode);
    AddIfSet(args, "social_id", m_socialID);
    AddIfSet(args, "social_business_token", m_socialBusinessToken);
    AddIfSet(args, "name", m_name);
    AddIfSet(args, "push_notification_token", m_notificationToken);
    AddIfSet(args, "advertising_id", m_advertisingID);
    AddIfSet(args, "vendor_id", m_vendorID);
    AddIfSet(args, "attribution_id", m_attributionID);
}

void PlayersRequest::UpdatePlayerAcquisitionDataOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    // The table is generated from a copy, so the options' own record stays as it was.
    Player::Acquisition acquisition = m_acquisition;
    AddArg(args, KEY_ACQUISITION, Variant(acquisition.GenerateHashTable(false)));
}

// Sets all nine keys even when a member is empty, unlike the update fields. Some names differ from
// the members: m_authToken goes out as "social_auth_code".
Variant::Table PlayersRequest::SocialAuthOptions::GeneratePayload() const
{
    Variant::Table payload;
    payload.Set("auth_player_id", Variant(m_authPlayer));
    payload.Set("social_id", Variant(m_socialID));
    payload.Set("social_business_token", Variant(m_businessToken));
    payload.Set("social_auth_code", Variant(m_authToken));
    payload.Set("install_id", Variant(m_installID));
    payload.Set("locale", Variant(m_locale));
    payload.Set("game_id", Variant(m_gameID));
    payload.Set("game_edition_id", Variant(m_gameEditionID));
    payload.Set("game_edition_version", Variant(m_gameEditionVersion));
    return payload;
}

std::string PlayersRequest::CreateUser(Server& server, const std::string& locale,
                                       QueueCallbacks::ErrorCallback error,
                                       QueueCallbacks::HandlerCallback finished,
                                       QueueCallbacks::HandlerCallback cache,
                                       const std::optional<Variant::Table>& abGroups)
{
    Server::Request request = UsersRequest("POST");
    request.forceDoRequest = true;
    Variant::Table payload;
    payload.Set(KEY_LOCALE, Variant(locale));
    if (abGroups) payload.Set(KEY_CLIENT_AB_GROUPS, Variant(*abGroups));
    payload.Set(KEY_VENDOR_ID, Variant(VTCore::VendorID::get()));
    request.unAuthPayload = std::move(payload);
    // The caller's callback moves into the wrapper and the wrapper into the lambda below, so it
    // lives as long as the success callback given to the queue.
    NewUserCreatedInterupt interupt(std::move(finished));
    // Queued on the given server, so this does not depend on the facade having a server access.
    return server.QueueRequest(
        std::move(request), "", std::move(error),
        [interupt = std::move(interupt)](ResponseObjectHandler* response)
        { interupt.InteruptSuccessCallback(response); },
        std::move(cache), 0, RequestQueueing::NO_RESPONSE_TIMEOUT);
}

std::string PlayersRequest::GetUsers(Server& server, const std::string& playerId, const UsersOptions& options,
                                     QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished,
                                     QueueCallbacks::HandlerCallback cache)
{
    Server::Request request = UsersRequest("GET", playerId);
    request.ignoreFrozenRequestsFlag = true;
    request.cacheToDisk = false;
    options.UpdateArgs(request.requestData.args);
    // Maps a missing group to "" just as RequestQueueing::Queue does, but on the given server.
    return server.QueueRequest(std::move(request), options.requestGroupId.value_or(""), std::move(error),
                               std::move(finished), std::move(cache), options.cacheTimeOut,
                               RequestQueueing::NO_RESPONSE_TIMEOUT);
}

std::string PlayersRequest::UpdateUser(const std::string& playerId, const UpdateOptions& options,
                                       QueueCallbacks::ErrorCallback error,
                                       QueueCallbacks::HandlerCallback finished,
                                       QueueCallbacks::HandlerCallback cache)
{
    Server::Request request = UsersRequest("PUT", playerId);
    request.cacheToDisk = false;
    options.UpdateArgs(request.requestData.args);
    // Unlike creation and lookup, this returns an empty key when the facade has no server access.
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

std::string PlayersRequest::UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options,
                                                        QueueCallbacks::ErrorCallback error,
                                                        QueueCallbacks::HandlerCallback finished)
{
    Server::Request request = UsersRequest("PUT", options.GetPlayerID());
    options.UpdateArgs(request.requestData.args);
    // This overload takes group and time-out separately, so the options' group is kept while their
    // cacheTimeOut is replaced by 0.
    return RequestQueueing::Queue(std::move(request), options.requestGroupId, std::move(error),
                                  std::move(finished), nullptr, 0);
}

std::string PlayersRequest::SocialAuthenticate(const SocialAuthOptions& options,
                                               QueueCallbacks::ErrorCallback error,
                                               QueueCallbacks::HandlerCallback finished,
                                               QueueCallbacks::HandlerCallback cache)
{
    Server::Request request = UsersRequest("POST", {}, ACTION_SOCIAL_AUTHENTICATE);
    request.unAuthPayload = options.GeneratePayload();
    // SocialAuthOptions has no UpdateArgs of its own, so this adds the base arguments alone; the
    // social fields travel in unAuthPayload.
    options.UpdateArgs(request.requestData.args);
    // Setting requestGroupId or cacheTimeOut on the options has no effect on how this is queued:
    // no group and 0 are passed instead.
    return RequestQueueing::Queue(std::move(request), std::nullopt, std::move(error), std::move(finished),
                                  std::move(cache), 0);
}

} // namespace VTServer
