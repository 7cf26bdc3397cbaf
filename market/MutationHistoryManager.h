#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{
class ResponseObjectHandler;
} // namespace VTServer

namespace VTMarket::Market
{

// The local, persistent log of every change to soft-currency balances (BANK) and inventory
// quantities (INVENTORY) that the backend has not acknowledged yet. Entries go to the key-value
// preference store as they are made, and the store is saved at the end of every frame that
// wrote one, so a killed app loses at most the frame it cut short. Batches go to the backend,
// which answers with the highest index it has taken; the log drops everything up to it.
class MutationHistoryManager
{
public:
    enum class ObjectType
    {
        BANK = 0,
        INVENTORY = 1,
    };

    struct Mutation
    {
        std::int32_t mutationIndex = 0;
        std::int32_t amount = 0;
        std::string type;
        std::string description;
        ObjectType objectType = ObjectType::BANK;
        std::string objectKey;

        std::string ToJson() const;
        // None when the text is not an entry.
        static std::optional<Mutation> FromJson(const std::string& json);
    };

    static constexpr const char* MUTATION_INDEX = "transhist_transaction_id";
    static constexpr const char* LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr const char* TRANSACTION = "transhist_transaction_";
    static constexpr std::int32_t DEFAULT_TIMEOUT = 10000;
    static constexpr std::int32_t DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;
    static constexpr const char* TYPE_TRANSACTION = "transaction";
    static constexpr const char* NO_DESCRIPTION = "none";

    MutationHistoryManager();
    ~MutationHistoryManager();
    MutationHistoryManager(const MutationHistoryManager&) = delete;
    MutationHistoryManager& operator=(const MutationHistoryManager&) = delete;

    // Reads the settings, loads the stored log and sends what an earlier run left.
    void Initialise();

    bool AddMutation(ObjectType objectType, const std::string& mutationType, const std::string& key,
                     std::int32_t amount, const std::optional<std::string>& description);
    bool DoBankTransaction(const std::string& currencyCode, std::int32_t amount,
                           const std::string& description);
    bool DoInventoryTransaction(const std::string& itemCode, std::int32_t amount);

    std::int32_t GetBankMutation(const std::string& currencyCode);
    std::int32_t GetInventoryMutation(const std::string& itemCode);
    // Summed afresh; the cached sum is left alone.
    std::int32_t GetInventoryItemBalance(const std::string& itemCode) const;
    std::int32_t CalculateMutation(const std::string& key, ObjectType objectType);

    void RequestSendToServer(bool force);
    bool TimeOut() const;
    // An acknowledgement that came without a response.
    void ClearQueue(std::int32_t untilIndex);

    std::int32_t GetMutationCap(const std::string& key, ObjectType objectType) const;
    void SetMutationCap(const std::string& key, ObjectType objectType, std::int32_t cap);

    void LoadMutationTreeFromDisk();
    std::optional<Mutation> LoadTransactionFromDisk(std::int32_t index) const;
    void SaveTransactionToDisk(const Mutation& mutation);
    void DeleteTransactionFromDisk(std::int32_t index);
    bool TransactionExistOnDisk(std::int32_t index) const;
    void BumpMutationIndex();
    static int CompareMutations(const Mutation& a, const Mutation& b);

    // Reading the log.
    std::vector<Mutation> GetPendingMutations() const;
    std::int32_t GetLastMutationIndexSent() const { return m_lastMutationIndexSent; }
    std::int32_t GetCurrentMutationIndex() const { return m_currentMutationIndex; }
    std::int32_t GetTimeOutMax() const { return m_timeOutMax; }
    std::int32_t GetMutationCountMax() const { return m_mutationCountMax; }

private:
    using Tree = std::map<std::string, std::vector<Mutation>, std::less<>>;
    using Sums = std::map<std::string, std::int32_t, std::less<>>;

    void AddMutationInternal(ObjectType objectType, const std::string& mutationType, const std::string& key,
                             std::int32_t amount, const std::optional<std::string>& description);
    void AddToTree(Mutation mutation);
    void MutationSuccess(VTServer::ResponseObjectHandler* handler);
    void Acknowledge(std::int32_t index);
    Tree& TreeOf(ObjectType objectType)
    {
        return objectType == ObjectType::BANK ? m_bankMutationTree : m_inventoryMutationTree;
    }
    const Tree& TreeOf(ObjectType objectType) const
    {
        return objectType == ObjectType::BANK ? m_bankMutationTree : m_inventoryMutationTree;
    }
    Sums& SumsOf(ObjectType objectType)
    {
        return objectType == ObjectType::BANK ? m_bankMutationValue : m_inventoryMutationValue;
    }
    // The entry m_lastMutation names, where the tree still holds it.
    Mutation* LastMutationInTree();
    static void SaveAtFrameEnd();

    Sums m_bankCapTree;
    Sums m_inventoryCapTree;
    Tree m_bankMutationTree;
    Tree m_inventoryMutationTree;
    std::optional<Mutation> m_lastMutation;
    bool m_lastMutationIsValid = false;
    Sums m_bankMutationValue;
    Sums m_inventoryMutationValue;
    std::int32_t m_lastMutationIndexSent = 0;
    std::int32_t m_currentMutationIndex = 1;
    std::int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    std::int32_t m_positiveMutationCount = 0;
    std::int32_t m_timeOutMax = DEFAULT_TIMEOUT;
    std::int32_t m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
    // Answers of sends still in flight check it: the log may be gone by then.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace VTMarket::Market
