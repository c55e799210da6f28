# Writes the seed corpora of layout_fuzz, config_fuzz, sdk_fuzz, template_fuzz,
# save_fuzz and script_fuzz from the shipped resources and the project's own files, at
# build time:
#   cmake -DRESOURCES=<resources folder> -DSOURCE=<source tree> -DOUT=<corpus folder> -P seeds.cmake
# layout/  a few shipped layouts (the smallest, middling ones, the largest) and level-use
#          tables (LevelUseData.txt) made from them, spelled in several ways
# config/  the two shipped tuning tables
# sdk/     the stand-in's cash-out option list, one option of it, and an sdk.json
# template/ every shipped panel template and piece
# save/    what `tiletray save show` printed for a few data folders (fuzz/seeds/save/)
# script/  the QA scripts of tests/scripts/
foreach(var RESOURCES SOURCE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "seeds.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT}/layout ${OUT}/config ${OUT}/sdk ${OUT}/template ${OUT}/save ${OUT}/script)
file(MAKE_DIRECTORY ${OUT}/layout ${OUT}/config ${OUT}/sdk ${OUT}/template ${OUT}/save ${OUT}/script)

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

# Small layouts with numbers of every spelling the readers tell apart: fractions, signs,
# zeros, exponents, the bounds; in the layout tool's compact form and spaced out.
set(small_slots
  "{\"id\":1,\"vc\":{\"x\":-0.5,\"y\":0.25,\"z\":-1.0},\"layer\":1,\"ids\":[2,3]}"
  "{\"id\":2,\"vc\":{\"x\":99999.5,\"y\":-0.000001,\"z\":-0.0},\"layer\":2,\"ids\":[3]}"
  "{\"id\":3,\"vc\":{\"x\":1e2,\"y\":-0,\"z\":12.125},\"layer\":3,\"ids\":[-7,2147483647]}")
string(JOIN "," slots ${small_slots})
file(WRITE ${OUT}/layout/small.json "{\"id\":7,\"typeCount\":1,\"lstCD\":[${slots}]}")
string(REPLACE "," ", " spaced "${slots}")
string(REPLACE ":" " : " spaced "${spaced}")
file(WRITE ${OUT}/layout/small-spaced.json "{ \"lstCD\" : [ ${spaced} ],\n \"typeCount\" : 1, \"id\" : 7 }\n")
file(WRITE ${OUT}/layout/LevelUseData-small.txt
  "{\"-3\":{\"id\":7,\"lvUsedTimes\":2,\"cardDataList\":[${slots}]},\"0\":{\"id\":0,\"lvUsedTimes\":0,\"cardDataList\":[]}}")
# Repeated keys (only the last counts) and faults in other orders than the fields': the
# reader must forget what a later value replaces and name faults as a tree would.
file(WRITE ${OUT}/layout/repeated.json
  "{\"lstCD\":[{\"id\":9}],\"id\":\"one\",\"id\":1,\"lstCD\":[{\"ids\":\"none\",\"vc\":{\"x\":\"far\",\"x\":3e0},\"id\":2.0,\"ids\":[3,3.0]},[1],null],\"typeCount\":true}")
file(WRITE ${OUT}/layout/LevelUseData-repeated.txt
  "{\"2\":[],\"1\":{\"id\":\"x\"},\"2\":{\"id\":2,\"cardDataList\":[${slots}]},\"1\":{\"lvUsedTimes\":1e0}}")

# Number spellings, one a line, for the number places of layout_fuzz's short inputs.
file(WRITE ${OUT}/layout/numbers-fractions.txt "-0.5\n0.25\n12.125\n-1.0\n99999.5\n-0.000001\n0.0\n-0.0\n132.0")
file(WRITE ${OUT}/layout/numbers-bounds.txt "100000\n-100000.0\n1e5\n2147483647\n-2147483648\n1E-400\n-0\n0.1e1\n7")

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

# Templates by their resource path, one file each ("Prefabs/UI/Parts/Header" as
# Prefabs-UI-Parts-Header.json).
file(GLOB_RECURSE templates RELATIVE ${RESOURCES} ${RESOURCES}/Prefabs/*.json)
foreach(t ${templates})
  string(REPLACE "/" "-" flat "${t}")
  file(COPY_FILE ${RESOURCES}/${t} ${OUT}/template/${flat})
endforeach()

file(GLOB saves ${SOURCE}/fuzz/seeds/save/*.json)
file(COPY ${saves} DESTINATION ${OUT}/save)
file(GLOB scripts ${SOURCE}/tests/scripts/*.tts)
file(COPY ${scripts} DESTINATION ${OUT}/script)
