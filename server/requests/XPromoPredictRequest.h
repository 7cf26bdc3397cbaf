#pragma once

#include "core/variant/Variant.h"
#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <string>

namespace VTServer
{

// The request builder of the cross-promotion prediction.
class XPromoPredictRequest
{
public:
    static constexpr const char* ENDPOINT = "xpromo/predict";

    class XPromoOptions : public BaseOptions
    {
    public:
        explicit XPromoOptions(VTCore::Variant::Table predictJsonStructure)
            : m_predictJsonStructure(std::move(predictJsonStructure))
        {
        }
        VTCore::Variant::Table m_predictJsonStructure;
    };

    // POST "xpromo/predict", forced, not kept on disk; the options' table is the whole argument table.
    static std::string RequestXPromoPredict(const XPromoOptions& options, QueueCallbacks::ErrorCallback error,
                                            QueueCallbacks::HandlerCallback finished,
                                            QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
