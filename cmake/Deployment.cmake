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
