# The addresses and identifiers of a deployment. Every default leads to lunko-server on loopback.
set(LUNKO_SERVER_URL "http://127.0.0.1:8642" CACHE STRING "The base address of every service that has none of its own")

function(lunko_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
endfunction()

lunko_setting(LUNKO_CONTENT_URL "" "The content tree; the major content version is appended")
lunko_setting(LUNKO_MAILING_LIST_URL "" "The mailing-list service")
lunko_setting(LUNKO_LOG_MAIL_URL "" "The mail service that takes log files")
lunko_setting(LUNKO_WEB_API_URL "" "The maker's web API")
lunko_setting(LUNKO_VIDEO_SITE_URL "" "The video site")
lunko_setting(LUNKO_CHILD_CONTENT_URL "" "The child-content service")
lunko_setting(LUNKO_WEB_SITE_URL "" "The maker's web pages")
lunko_setting(LUNKO_FACEBOOK_TERMS_URI "" "The social network's terms page, at its path /legal/terms")

lunko_setting(LUNKO_TARGET "TargetProduction" "The build target: TargetProduction or TargetDebug")
if(NOT LUNKO_TARGET MATCHES "^Target(Production|Debug)$")
    message(FATAL_ERROR "LUNKO_TARGET is TargetProduction or TargetDebug, not '${LUNKO_TARGET}'")
endif()

lunko_setting(LUNKO_LOG_MAIL_DOMAIN "lunko.invalid" "The domain from which log files are mailed")
lunko_setting(LUNKO_LOG_MAIL_SENDER "postmaster@lunko.invalid" "The mailbox of that domain which sends them")
lunko_setting(LUNKO_LOG_MAIL_RECEIVER "logs@lunko.invalid" "The mail group that receives them")
lunko_setting(LUNKO_MAILING_LIST_GROUP_ID "500000001" "The group of the mailing list that profiles join")
lunko_setting(LUNKO_FACEBOOK_APP_ID "100000000000001" "The application's id at the social network, 15 digits")
lunko_setting(LUNKO_ANALYTICS_KEY "00000000000000000000000000000001" "The session-analytics key, 32 hexadecimal digits")
lunko_setting(LUNKO_ANALYTICS_DEBUG_KEY "00000000000000000000000000000002" "The same for the debug target")

lunko_setting(LUNKO_IOS_SUPPORT_EXTENSION_ID "com.orvix.apphelper" "The identifier of the iOS support extension")
