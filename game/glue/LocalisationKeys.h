/*
 * Gives each localisation key a compile-time name, so a mistyped constant fails to build where a
 * mistyped string literal would compile unnoticed. The struct holds no state and does no lookup: a
 * constant is the key to hand to a localisation table, not the text to show. The groups keep apart
 * keys that share a name, such as the several Title and Okay entries. Some texts come in variants
 * by platform, stage or wording, and the caller has to choose the right constant.
 */
#pragma once

namespace Tazzaroll
{

// Keys of the localisation tables: each constant group_name holds "group.name".
struct LocalisationKeys
{
    // The string is the identifier with its single underscore turned into a dot:
    // AdBreakPopup_CollectButton holds "AdBreakPopup.CollectButton". The compiler does not check
    // that the two agree, so a rename has to change both. These are plain character pointers, so
    // compare them by content, for instance through std::string, because == between two pointers
    // compares addresses.
    static constexpr const char* AdBreakPopup_CollectButton = "AdBreakPopup.CollectButton";
    static constexpr const char* AdBreakPopup_ContinueButton = "AdBreakPopup.ContinueButton";
    // GDPR has a NoThanks too; only the group part keeps the two keys distinct.
    static constexpr const char* AdBreakPopup_NoThanks = "AdBreakPopup.NoThanks";
    static constexpr const char* AdBreakPopup_PopupText = "AdBreakPopup.PopupText";
    static constexpr const char* Android_Okay = "Android.Okay";
    static constexpr const char* Android_StoragePermissionTitle = "Android.StoragePermissionTitle";
    // In this group the part after the dot is the exact name of an Apple Info.plist entry, so its
    // spelling and capitals follow Apple's and not the style of the other keys.
    static constexpr const char* IOS_CFBundleDisplayName = "IOS.CFBundleDisplayName";
    static constexpr const char* IOS_CFBundleName = "IOS.CFBundleName";
    static constexpr const char* IOS_NSCalendarsUsageDescription = "IOS.NSCalendarsUsageDescription";
    // Always and WhenInUse are separate Info.plist entries for separate kinds of location access,
    // so one cannot stand in for the other.
    static constexpr const char* IOS_NSLocationAlwaysUsageDescription =
        "IOS.NSLocationAlwaysUsageDescription";
    static constexpr const char* IOS_NSLocationWhenInUseUsageDescription =
        "IOS.NSLocationWhenInUseUsageDescription";
    static constexpr const char* IOS_NSPhotoLibraryUsageDescription = "IOS.NSPhotoLibraryUsageDescription";
    static constexpr const char* Cosmetic_MissOut = "Cosmetic.MissOut";
    static constexpr const char* CrossPromotion_PlayNow = "CrossPromotion.PlayNow";
    // The SettingsScreen group repeats these three email names. The keys differ, so a change to
    // one set of texts does not carry over to the other.
    static constexpr const char* Feedback_EmailBody = "Feedback.EmailBody";
    static constexpr const char* Feedback_EmailRecipient = "Feedback.EmailRecipient";
    static constexpr const char* Feedback_EmailSubject = "Feedback.EmailSubject";
    static constexpr const char* ForceUpgrade_Body = "ForceUpgrade.Body";
    static constexpr const char* ForceUpgrade_Button = "ForceUpgrade.Button";
    static constexpr const char* ForceUpgrade_Title = "ForceUpgrade.Title";
    // Within this group, five names have an Alt twin: AndroidRevokeConsent, Body, IAgree,
    // IosRevokeConsent and Title. The suffix is part of the key, so nothing here falls back from
    // an Alt key to the plain one.
    static constexpr const char* GDPR_AndroidRevokeConsent = "GDPR.AndroidRevokeConsent";
    static constexpr const char* GDPR_AndroidRevokeConsentAlt = "GDPR.AndroidRevokeConsentAlt";
    static constexpr const char* GDPR_Body = "GDPR.Body";
    static constexpr const char* GDPR_BodyAlt = "GDPR.BodyAlt";
    // NoTracking is a third wording, present for Body, Title and IosRevokeConsent.
    // AndroidRevokeConsent has no such variant, so code that picks wording by suffix cannot treat
    // both platforms alike.
    static constexpr const char* GDPR_BodyNoTracking = "GDPR.BodyNoTracking";
    static constexpr const char* GDPR_Footer = "GDPR.Footer";
    static constexpr const char* GDPR_IAgree = "GDPR.IAgree";
    static constexpr const char* GDPR_IAgreeAlt = "GDPR.IAgreeAlt";
    static constexpr const char* GDPR_IosRevokeConsent = "GDPR.IosRevokeConsent";
    static constexpr const char* GDPR_IosRevokeConsentAlt = "GDPR.IosRevokeConsentAlt";
    static constexpr const char* GDPR_IosRevokeConsentNoTracking = "GDPR.IosRevokeConsentNoTracking";
    static constexpr const char* GDPR_LearnMoreTickBox = "GDPR.LearnMoreTickBox";
    static constexpr const char* GDPR_Link = "GDPR.Link";
    static constexpr const char* GDPR_NoThanks = "GDPR.NoThanks";
    static constexpr const char* GDPR_OK = "GDPR.OK";
    // From here the OneTap names still belong to the GDPR group, giving "GDPR.OneTapConfirm". The
    // separate GDPROneTap group further down puts the dot after OneTap, so moving the underscore
    // produces a different key.
    static constexpr const char* GDPR_OneTapConfirm = "GDPR.OneTapConfirm";
    static constexpr const char* GDPR_OneTapDesc = "GDPR.OneTapDesc";
    static constexpr const char* GDPR_OneTapGDPRToggleDesc = "GDPR.OneTapGDPRToggleDesc";
    static constexpr const char* GDPR_OneTapLearnMore = "GDPR.OneTapLearnMore";
    static constexpr const char* GDPR_OneTapLearnMoreTitle = "GDPR.OneTapLearnMoreTitle";
    static constexpr const char* GDPR_OneTapLetsGoButton = "GDPR.OneTapLetsGoButton";
    // The numbers run 1, 2, 4, 5. A loop that builds keys from 1 to 5 would also ask for
    // "GDPR.OneTapListItem3", which has no constant here.
    static constexpr const char* GDPR_OneTapListItem1 = "GDPR.OneTapListItem1";
    static constexpr const char* GDPR_OneTapListItem2 = "GDPR.OneTapListItem2";
    static constexpr const char* GDPR_OneTapListItem4 = "GDPR.OneTapListItem4";
    static constexpr const char* GDPR_OneTapListItem5 = "GDPR.OneTapListItem5";
    static constexpr const char* GDPR_OneTapMainBody1 = "GDPR.OneTapMainBody1";
    static constexpr const char* GDPR_OneTapMainBody2 = "GDPR.OneTapMainBody2";
    static constexpr const char* GDPR_OneTapNotAgreeDesc = "GDPR.OneTapNotAgreeDesc";
    static constexpr const char* GDPR_OneTapPolicyToggleDesc = "GDPR.OneTapPolicyToggleDesc";
    static constexpr const char* GDPR_OneTapTitle = "GDPR.OneTapTitle";
    static constexpr const char* GDPR_PrivacyConfirm = "GDPR.PrivacyConfirm";
    static constexpr const char* GDPR_PrivacyTickBox = "GDPR.PrivacyTickBox";
    static constexpr const char* GDPR_SelectAcceptCheck = "GDPR.SelectAcceptCheck";
    static constexpr const char* GDPR_Title = "GDPR.Title";
    static constexpr const char* GDPR_TitleAlt = "GDPR.TitleAlt";
    static constexpr const char* GDPR_TitleNoTracking = "GDPR.TitleNoTracking";
    // Start of the group whose dot follows OneTap: the key is
    // "GDPROneTap.AreYouSureFixSettingsButton", not a name inside the GDPR group.
    static constexpr const char* GDPROneTap_AreYouSureFixSettingsButton =
        "GDPROneTap.AreYouSureFixSettingsButton";
    // Stage1 and Stage2 carry the same five endings: ChangeAnyTime, Desc, ListItem1, ListItem2 and
    // Title. Keep the sets matched, so that a screen can switch stage by changing only the stage
    // number in each key.
    static constexpr const char* GDPROneTap_AreYouSureStage1ChangeAnyTime =
        "GDPROneTap.AreYouSureStage1ChangeAnyTime";
    static constexpr const char* GDPROneTap_AreYouSureStage1Desc = "GDPROneTap.AreYouSureStage1Desc";
    static constexpr const char* GDPROneTap_AreYouSureStage1ListItem1 =
        "GDPROneTap.AreYouSureStage1ListItem1";
    static constexpr const char* GDPROneTap_AreYouSureStage1ListItem2 =
        "GDPROneTap.AreYouSureStage1ListItem2";
    static constexpr const char* GDPROneTap_AreYouSureStage1Title = "GDPROneTap.AreYouSureStage1Title";
    static constexpr const char* GDPROneTap_AreYouSureStage2ChangeAnyTime =
        "GDPROneTap.AreYouSureStage2ChangeAnyTime";
    static constexpr const char* GDPROneTap_AreYouSureStage2Desc = "GDPROneTap.AreYouSureStage2Desc";
    static constexpr const char* GDPROneTap_AreYouSureStage2ListItem1 =
        "GDPROneTap.AreYouSureStage2ListItem1";
    static constexpr const char* GDPROneTap_AreYouSureStage2ListItem2 =
        "GDPROneTap.AreYouSureStage2ListItem2";
    static constexpr const char* GDPROneTap_AreYouSureStage2Title = "GDPROneTap.AreYouSureStage2Title";
    static constexpr const char* GDPROneTap_AreYouSureUnderstand = "GDPROneTap.AreYouSureUnderstand";
    static constexpr const char* GDPROneTap_InfoSettingsBackButton = "GDPROneTap.InfoSettingsBackButton";
    static constexpr const char* GDPROneTap_InfoSettingsPrivacyPolicy =
        "GDPROneTap.InfoSettingsPrivacyPolicy";
    static constexpr const char* GDPROneTap_InfoSettingsSaveButton = "GDPROneTap.InfoSettingsSaveButton";
    static constexpr const char* GDPROneTap_InfoSettingsTitle = "GDPROneTap.InfoSettingsTitle";
    static constexpr const char* GDPROneTap_InfoSettingsToggle = "GDPROneTap.InfoSettingsToggle";
    static constexpr const char* GDPROneTap_PrivacySettingsButton = "GDPROneTap.PrivacySettingsButton";
    static constexpr const char* GDPROneTap_SupportButton = "GDPROneTap.SupportButton";
    // A third group starting with GDPR. A search by the bare prefix "GDPR" also finds GDPROneTap
    // and GDPRReminder; include the dot, as in "GDPR.", to get the first group alone.
    static constexpr const char* GDPRReminder_PrivacyButton = "GDPRReminder.PrivacyButton";
    static constexpr const char* GDPRReminder_Title = "GDPRReminder.Title";
    static constexpr const char* Generic_GameName = "Generic.GameName";
    static constexpr const char* IDFA_Accept = "IDFA.Accept";
    static constexpr const char* IDFA_Description = "IDFA.Description";
    static constexpr const char* IDFA_DontAllowButton = "IDFA.DontAllowButton";
    // This is also an Info.plist entry name, the one for the reason shown in the iOS tracking
    // permission prompt, but it is filed under IDFA and not under IOS. Code that walks the "IOS."
    // keys to collect such entries would miss it.
    static constexpr const char* IDFA_NSUserTrackingUsageDescription = "IDFA.NSUserTrackingUsageDescription";
    static constexpr const char* IDFA_Title = "IDFA.Title";
    static constexpr const char* LoadingScreen_Loading = "LoadingScreen.Loading";
    // Capitals vary between groups: PopupClearInterstitial and PopupNoConnection have a small u,
    // PopUpForceConnection and PopUpSettings a capital one. Copy the constant and do not type the
    // key by hand, since "PopUpNoConnection.Okay" and "PopupNoConnection.Okay" are different
    // strings.
    static constexpr const char* PopupClearInterstitial_Title = "PopupClearInterstitial.Title";
    static constexpr const char* PopUpForceConnection_Okay = "PopUpForceConnection.Okay";
    static constexpr const char* PopUpForceConnection_Title = "PopUpForceConnection.Title";
    static constexpr const char* PopupNoConnection_NoAdToShow = "PopupNoConnection.NoAdToShow";
    static constexpr const char* PopupNoConnection_NoConnection = "PopupNoConnection.NoConnection";
    static constexpr const char* PopupNoConnection_Okay = "PopupNoConnection.Okay";
    static constexpr const char* PopUpSettings_ConsentManagement = "PopUpSettings.ConsentManagement";
    static constexpr const char* PopUpSettings_PrivacyPolicy = "PopUpSettings.PrivacyPolicy";
    static constexpr const char* PopUpSettings_Title = "PopUpSettings.Title";
    // Bodies and titles are numbered 1 to 4 and correspond by number, so Body3 goes with Title3.
    // Adding a fifth message means adding both constants.
    static constexpr const char* PushMessage_Body1 = "PushMessage.Body1";
    static constexpr const char* PushMessage_Body2 = "PushMessage.Body2";
    static constexpr const char* PushMessage_Body3 = "PushMessage.Body3";
    static constexpr const char* PushMessage_Body4 = "PushMessage.Body4";
    static constexpr const char* PushMessage_Title1 = "PushMessage.Title1";
    static constexpr const char* PushMessage_Title2 = "PushMessage.Title2";
    static constexpr const char* PushMessage_Title3 = "PushMessage.Title3";
    static constexpr const char* PushMessage_Title4 = "PushMessage.Title4";
    static constexpr const char* RatingWidget_Feedback = "RatingWidget.Feedback";
    // The High text has a version with a prize and one without, while Low has a single text. A
    // caller therefore needs to know about the prize only on the High path.
    static constexpr const char* RatingWidget_HighNoPrize = "RatingWidget.HighNoPrize";
    static constexpr const char* RatingWidget_HighPrize = "RatingWidget.HighPrize";
    static constexpr const char* RatingWidget_Low = "RatingWidget.Low";
    static constexpr const char* RatingWidget_NotNow = "RatingWidget.NotNow";
    static constexpr const char* RatingWidget_PleaseRate = "RatingWidget.PleaseRate";
    static constexpr const char* RatingWidget_Rate = "RatingWidget.Rate";
    static constexpr const char* RatingWidget_Title = "RatingWidget.Title";
    static constexpr const char* SettingsScreen_EmailBody = "SettingsScreen.EmailBody";
    static constexpr const char* SettingsScreen_EmailRecipient = "SettingsScreen.EmailRecipient";
    static constexpr const char* SettingsScreen_EmailSubject = "SettingsScreen.EmailSubject";
    // SubscriptionLink is a group of its own with this one key; the keys below it belong to
    // SubscriptionPopup.
    static constexpr const char* SubscriptionLink_ManageSubscription = "SubscriptionLink.ManageSubscription";
    static constexpr const char* SubscriptionPopup_CostMonth = "SubscriptionPopup.CostMonth";
    static constexpr const char* SubscriptionPopup_NoAds = "SubscriptionPopup.NoAds";
    static constexpr const char* SubscriptionPopup_PrivacyPolicy = "SubscriptionPopup.PrivacyPolicy";
    static constexpr const char* SubscriptionPopup_RemoveAds = "SubscriptionPopup.RemoveAds";
    static constexpr const char* SubscriptionPopup_SmallButtonText = "SubscriptionPopup.SmallButtonText";
    // The small print is split by store platform, and no neutral version exists to fall back on,
    // so the caller must choose Android or IOS.
    static constexpr const char* SubscriptionPopup_SmallPrintAndroid = "SubscriptionPopup.SmallPrintAndroid";
    static constexpr const char* SubscriptionPopup_SmallPrintIOS = "SubscriptionPopup.SmallPrintIOS";
    static constexpr const char* SubscriptionPopup_TermsOfUse = "SubscriptionPopup.TermsOfUse";
    static constexpr const char* SubscriptionPopup_Title = "SubscriptionPopup.Title";
    static constexpr const char* SubscriptionPopup_TryForFree = "SubscriptionPopup.TryForFree";
    // The small v is part of the key. Changing it to match its neighbours would make a different
    // string.
    static constexpr const char* SubscriptionPopup_vipMembership = "SubscriptionPopup.vipMembership";
    // Not interchangeable with SubscriptionPopup_TryForFree: both the group and the capitals
    // differ.
    static constexpr const char* VIP_Tryforfree = "VIP.Tryforfree";
};

} // namespace Tazzaroll
