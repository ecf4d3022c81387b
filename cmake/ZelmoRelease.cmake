# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# What the release files derive from the version and the release date set in
# CMakeLists.txt: the date as the Debian changelog writes it, the version's parts
# as Windows' version record holds them, and the next version, which the
# installer's upgrade test installs over this one.

if(NOT ZELMO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ZELMO_RELEASE_DATE is YYYY-MM-DD, not \"${ZELMO_RELEASE_DATE}\"")
endif()
set(year_text ${CMAKE_MATCH_1})
set(month_text ${CMAKE_MATCH_2})
set(day_text ${CMAKE_MATCH_3})
# Leading zeros dropped: "09" is not an octal number to math().
string(REGEX REPLACE "^0" "" month "${month_text}")
string(REGEX REPLACE "^0" "" day "${day_text}")
# The day of the week (0 Sunday), by Sakamoto's method.
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR month_index "${month} - 1")
list(GET month_offsets ${month_index} month_offset)
set(y ${year_text})
if(month LESS 3)
    math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
list(GET weekday_names ${weekday} weekday_name)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(ZELMO_RELEASE_DATE_RFC2822
    "${weekday_name}, ${day_text} ${month_name} ${year_text} 12:00:00 +0000")

# "2.05" -> 2,5,0,0 for the version record; "2.05" -> "2.06", two digits kept.
math(EXPR minor "${PROJECT_VERSION_MINOR}")
set(ZELMO_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${minor},0,0")
math(EXPR next_minor "${minor} + 1")
string(LENGTH "${PROJECT_VERSION_MINOR}" minor_digits)
string(LENGTH "${next_minor}" next_digits)
while(next_digits LESS minor_digits)
    string(PREPEND next_minor 0)
    string(LENGTH "${next_minor}" next_digits)
endwhile()
set(ZELMO_NEXT_VERSION "${PROJECT_VERSION_MAJOR}.${next_minor}")

# For the scripts, which read these from the build rather than from CMakeLists.txt.
file(CONFIGURE OUTPUT version.txt CONTENT "@ZELMO_VERSION@\n")
file(CONFIGURE OUTPUT next-version.txt CONTENT "@ZELMO_NEXT_VERSION@\n")
file(CONFIGURE OUTPUT release-date.txt CONTENT "@ZELMO_RELEASE_DATE@\n")
