# Writes the seed corpora of layout_fuzz, config_fuzz and sdk_fuzz from the shipped
# resources, at build time:
#   cmake -DRESOURCES=<resources folder> -DOUT=<corpus folder> -P seeds.cmake
# layout/  a few shipped layouts (the smallest, middling ones, the largest) and level-use
#          tables (LevelUseData.txt) made from them, spelled in several ways
# config/  the two shipped tuning tables
# sdk/     the stand-in's cash-out option list, one option of it, and an sdk.json
foreach(var RESOURCES OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "seeds.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT}/layout ${OUT}/config ${OUT}/sdk)
file(MAKE_DIRECTORY ${OUT}/layout ${OUT}/config ${OUT}/sdk)

set(layouts 1 2 3 10 35 36 100 135)
foreach(k ${layouts})
  file(COPY_FILE ${RESOURCES}/DataFile/LEVEL_${k}.json ${OUT}/layout/LEVEL_${k}.json)
endforeach()

# One record of the table: {"id":..,"lvUsedTimes":..,"cardDataList":<the layout's slots>}.
function(use_record k times out)
  file(READ ${RESOURCES}/DataFile/LEVEL_${k}.json text)
  string(JSON id GET "${text}" id)
  string(JSON slots GET "${text}" lstCD)
  string(REGEX REPLACE "[\r\n]" "" slots "${slots}")
  set(${out} "\"${k}\":{\"id\":${id},\"lvUsedTimes\":${times},\"cardDataList\":${slots}}" PARENT_SCOPE)
endfunction()
use_record(1 0 r1)
use_record(2 3 r2)
use_record(3 1 r3)
file(WRITE ${OUT}/layout/LevelUseData-1-3.txt "{${r1},${r2},${r3}}")
use_record(36 2 r36)
file(WRITE ${OUT}/layout/LevelUseData-36.txt "{${r36}}")

# The same records spelled as the layout tool spells slots, and as the table's writer does
# (whole numbers without ".0").
function(compact_record k times tool writer)
  file(READ ${RESOURCES}/DataFile/LEVEL_${k}.json text)
  string(REGEX REPLACE "[\r\n]" "" text "${text}")
  string(REGEX MATCH "^{\"id\":([-0-9]+),.*\"lstCD\":(\\[.*\\])}$" whole "${text}")
  set(record "\"${k}\":{\"id\":${CMAKE_MATCH_1},\"lvUsedTimes\":${times},\"cardDataList\":${CMAKE_MATCH_2}}")
  set(${tool} "${record}" PARENT_SCOPE)
  string(REGEX REPLACE "\\.0([,}])" "\\1" record "${record}")
  set(${writer} "${record}" PARENT_SCOPE)
endfunction()
compact_record(1 0 t1 w1)
compact_record(2 3 t2 w2)
compact_record(10 1 t10 w10)
file(WRITE ${OUT}/layout/LevelUseData-tool.txt "{${t1},${t2},${t10}}")
file(WRITE ${OUT}/layout/LevelUseData-writer.txt "{${w1},${w2},${w10}}")

foreach(table Cash WithdrawalRequirements)
  file(COPY_FILE ${RESOURCES}/Config/${table}.txt ${OUT}/config/${table}.txt)
endforeach()

file(COPY_FILE ${RESOURCES}/sdk/cashout-options.json ${OUT}/sdk/cashout-options.json)
file(READ ${RESOURCES}/sdk/cashout-options.json options)
string(JSON first GET "${options}" 0)
file(WRITE ${OUT}/sdk/option.json "${first}")
file(WRITE ${OUT}/sdk/sdk.json
  "{\"adjust_token\":\"a1\",\"event_adv_token\":\"e1\",\"event_active_token\":\"e2\",\"topon_appid\":\"t1\","
  "\"topon_appkey\":\"t2\",\"topon_rewordvideo\":\"t3\",\"topon_interstitial\":\"t4\",\"tapjoy_sdkkey\":\"j1\","
  "\"ironsource_appkey\":\"i1\"}")
