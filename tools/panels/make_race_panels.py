#!/usr/bin/env python3
"""Writes the race's panel templates (UIStartGame, UIGame, UIEndGame, UIExitGame, UIBoosters) into
assets/Panels/, and the game scene's race overlay (word caption, bonus badge) into
assets/Prefabs/Game/RaceOverlay.json, as JSON object trees of the engine's UI controls. The output is committed; edit this
script and run it again rather than editing the JSON by hand.
Run: python3 tools/panels/make_race_panels.py [--check] [panel folder [prefab folder]]
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from panel_nodes import (BLUE, GOLD, GREEN, INK, LOSS, RED, SOFT, WHITE, avatar, button, caption, img,  # noqa: E402
                         infinity_mark, label, node, panel_root, rt, stretch, term, txt)

FOLDERS = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
OUTPUT = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/panels/make_race_panels.py")
OUT = FOLDERS[0] if len(FOLDERS) > 0 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Panels")
# The game scene's own screen canvas goes with the scene's templates.
PREFABS = FOLDERS[1] if len(FOLDERS) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Prefabs", "Game")


def write(name, tree, folder=None):
    OUTPUT.write_text(os.path.join(folder or OUT, name+".json"), json.dumps(tree, indent=2, ensure_ascii=False)+"\n")




# ---------------- matchmaking
def person_card(prefix, y, pic_color):
    return [
        avatar(prefix+"ProfilePic", rt((0,0.5),(0,0.5),(120,0),(150,150)), 75, 72, pic_color),
        avatar(prefix+"CountryImage", rt((0,0.5),(0,0.5),(176,-54),(64,44)), 12, 22, "#6FC3B8FF"),
        label(prefix+"NameText","",40,INK,True,rt((0,1),(1,1),(110,-52),(-260,56),(0.5,0.5)),align="MiddleLeft"),
        label(prefix+"StreakTitleText","",26,BLUE,True,rt((0,0.5),(1,0.5),(110,6),(-260,40)),align="MiddleLeft"),
        label(prefix+"StreakCountText","",26,SOFT,False,rt((0,0.5),(1,0.5),(110,-34),(-260,36)),align="MiddleLeft"),
        node("ScoreBadge",[rt((1,0.5),(1,0.5),(-90,0),(150,70)), img("#FFF3D6FF",35)],
             [label(prefix+"ScoreText","",32,"#C77A00FF",True)]),
    ]
card_bg = lambda: img(WHITE, 48, False, shadow="#1B1A3A40")
start = panel_root("UIStartGame","UIStartGame",{}, [
    node("Sky",[stretch(), img("#6D8CF5FF",0,False)]),
    node("Glow",[rt((0.5,0.5),(0.5,0.5),(0,0),(900,900)), img("#8EA6F8FF",450,False)]),
    term(label("Title","FINDING AN OPPONENT",44,WHITE,True,rt((0,1),(1,1),(0,-140),(0,80)),shadow="#00000040"),
         "FindingOpponent", True),
    node("PlayerCard",[rt((0.5,0.5),(0.5,0.5),(0,240),(640,230)), card_bg()], person_card("player",0,"#F08A5DFF")),
    node("Versus",[rt((0.5,0.5),(0.5,0.5),(0,40),(130,130)), img(GOLD,65,False,shadow="#00000040")],
         [label("Caption","VS",52,WHITE,True,shadow="#00000050")]),
    node("BotCard",[rt((0.5,0.5),(0.5,0.5),(0,-160),(640,230)), card_bg()], [
        node("botSearch",[stretch()], [
            node("SearchRing",[rt((0,0.5),(0,0.5),(120,0),(150,150)), img("#E4E8F7FF",75,False)],
                 [label("Label","?",72,"#A9B2D6FF",True)]),
            term(label("SearchText","Searching...",38,SOFT,True,rt((0,0.5),(1,0.5),(110,0),(-260,60)),align="MiddleLeft"),
                 "Searching"),
        ]),
        node("botFound",[stretch()], person_card("bot",0,"#5BB8E8FF"), active=False),
    ]),
    term(label("Hint","Get ready: spell the words before your rival does!",28,"#EEF1FFFF",False,rt((0,0),(1,0),(0,160),(-80,80))),
         "MatchmakingHint"),
])
write("UIStartGame", start)

# ---------------- race screen
# Each booster button can be moved by the player (the arrange bar); its id keeps its stored place.
def skill(name, token, caption, x, color, layout_id=None, caption_term=None):
    return node(name,[rt((0.5,0),(0.5,0),(x,92),(118,118)), img("#C8CCDAFF",32,True,shadow="#00000040"),
                      {"type":"Button","fields":{"transition":"ColorTint","pressedColor":"#D9D9D9FF","disabledColor":"#B0B0B0FF"}},
                      {"type":"SkillButton","fields":{"tokenType":token,"activeColor":color,"passiveColor":"#C8CCDAFF"}}]
                     + ([{"type":"UIDraggable","fields":{"id":layout_id}}] if layout_id else []),
        [term(label("Caption",caption,22,WHITE,True,rt((0,0.5),(1,0.5),(0,4),(0,40)),shadow="#00000050"),
              caption_term or token, True),
         node("Info",[rt((1,1),(1,1),(-8,-8),(46,46)), img(RED,23,False)],[label("Count","0",24,WHITE,True)]),
         node("Infinite",[rt((1,1),(1,1),(-8,-8),(46,46)), img("#8A5CF0FF",23,False)],infinity_mark("#8A5CF0FF"), active=False)])
def side(prefix, left):
    sx = 1 if left else -1
    a = (0,1) if left else (1,1)
    items = [
        avatar(prefix+"ProfilePic", rt(a,a,(sx*70,-70),(96,96)), 48, 48, "#F08A5DFF" if left else "#5BB8E8FF"),
        avatar(prefix+"CountryImage", rt(a,a,(sx*106,-110),(44,30)), 8, 16, "#6FC3B8FF"),
        node(prefix+"ScoreText",[rt(a,a,(sx*190,-52),(140,50)), txt("0",40,INK,True,"MiddleLeft" if left else "MiddleRight"),
             {"type":"Animator","fields":{"states":[{"trigger":"Blink","clip":"ButtonClick"}]}}]),
        node(prefix+"StarSlider",[rt(a,a,(sx*222,-100),(150,26)), img("#E2E5F0FF",13,False),
             {"type":"Slider","fields":{"minValue":0,"maxValue":1,"value":0,"interactable":False,"fillRect":prefix+"StarSliderFill",
                                        "direction":"LeftToRight" if left else "RightToLeft"}}],
             [node(prefix+"StarSliderFill",[rt((0,0),(0,1),(0,0),(0,0)), img(GOLD,13,False)], active=False),
              label(prefix+"StarText","0/0",18,INK,True)]),
    ]
    if left:
        items.append(node("playerStarImage",[rt(a,a,(sx*140,-100),(38,38)), img(GOLD,19,False,shadow="#0000003A")],
                          [label("Mark","★",24,WHITE,True)]))
    else:
        items.append(node("BotStar",[rt(a,a,(sx*140,-100),(38,38)), img(GOLD,19,False,shadow="#0000003A")],
                          [label("Mark","★",24,WHITE,True)]))
        items.append(label("botNameText","",22,SOFT,True,rt(a,a,(sx*130,-140),(220,30)),align="MiddleRight"))
    return items
game = panel_root("UIGame","UIGame",{"onEnableAnimation":False,"onDisableAnimation":False}, [
    node("TopBar",[rt((0,1),(1,1),(0,-90),(-24,176),(0.5,0.5)), img("#FFFFFFEE",40,False,shadow="#1B1A3A30")],
         side("player",True)+side("bot",False)+[
         node("gameTimerGO",[rt((0.5,1),(0.5,1),(0,-64),(120,64)), img("#2E2A4FFF",32,False)],
              [label("gameTimerText","",34,WHITE,True)]),
         label("whichLevelText","",22,SOFT,True,rt((0.5,1),(0.5,1),(0,-120),(200,30))),
    ]),
    button("ExitButton", rt((0,1),(0,1),(52,-216),(72,72)), "#FFFFFFEE", "✕", 34, 36, textcolor=INK),
    button("SettingsButton", rt((1,1),(1,1),(-52,-216),(72,72)), "#FFFFFFEE", "•••", 26, 36, textcolor=INK),
    node("BoosterBar",[rt((0,0),(1,0),(0,92),(-24,150)), img("#FFFFFFAA",44,False)]),
    skill("hintSkillButton","Clue","CLUE",-260,"#FFB930FF","booster-clue"),
    skill("swapSkillButton","Swap","SWAP",-130,"#4F8CF0FF","booster-swap"),
    skill("hindsightSkillButton","Hindsight","BACK",0,"#3DBE7AFF","booster-hindsight","HindsightShort"),
    skill("newWordSkillButton","NewWord","NEW",130,"#F0606AFF","booster-new-word","NewWordShort"),
    skill("radarSkillButton","Radar","RADAR",260,"#8A5CF0FF","booster-radar"),
    # Shown while the player arranges the boosters (UIDraggableEditBar on the root).
    node("ArrangeBar",[rt((0.5,0.5),(0.5,0.5),(0,-40),(600,250)), img("#FFFFFFF2",36,True,shadow="#00000055")], [
        term(label("Hint","Drag the buttons where you like them",30,INK,True,rt((0,1),(1,1),(0,-62),(-60,90))),
             "ArrangeHint"),
        caption(button("ResetButton", rt((0.5,0),(0.5,0),(-135,72),(230,84)), "#8C93B0FF", "Reset", 32, 42), "Reset"),
        caption(button("DoneButton", rt((0.5,0),(0.5,0),(135,72),(230,84)), GREEN, "Done", 32, 42), "Done"),
    ], active=False),
], bg=None)
# The boosters' arrangeable layout, stored under "ui-gameplay".
game["components"] += [{"type":"UIDraggableManager","fields":{"configKey":"ui-gameplay"}}, {"type":"UIDraggableEditBar"}]
write("UIGame", game)

# ---------------- end screen
def stat_row(name, caption, y, color, mark):
    return node(name+"Row",[rt((0.5,0.5),(0.5,0.5),(0,y),(520,76)), img("#F3F4FAFF",38,False)],
        [node("Icon",[rt((0,0.5),(0,0.5),(46,0),(52,52)), img(color,26,False)],[label("Mark",mark,28,WHITE,True)]),
         term(label("Caption",caption,30,SOFT,True,rt((0,0.5),(0.5,0.5),(90,0),(0,60),(0,0.5)),align="MiddleLeft"),
              caption),
         label(name,"0",38,INK,True,rt((1,0.5),(1,0.5),(-30,0),(220,60),(1,0.5)),align="MiddleRight")])
def fighter(prefix, x, color):
    return [
        avatar(prefix+"ProfilePic", rt((0.5,1),(0.5,1),(x,-300),(150,150)), 75, 72, color),
        avatar(prefix+"CountryImage", rt((0.5,1),(0.5,1),(x+56,-354),(58,40)), 10, 20, "#6FC3B8FF"),
        node(prefix+"LevelBadge",[rt((0.5,1),(0.5,1),(x,-400),(120,48)), img(BLUE,24,False)],
             [label(prefix+"Level","1",28,WHITE,True)]),
    ]
end = panel_root("UIEndGame","UIEndGame",{}, [
    node("winVFX",[stretch()],[node("Spark%d"%i,[rt((0.5,1),(0.5,1),(x,y),(s,s)), img(c,s/2,False)])
        for i,(x,y,s,c) in enumerate([(-260,-120,26,GOLD),(-180,-70,18,RED),(200,-90,24,GREEN),(270,-150,16,BLUE),
                                      (-300,-260,14,"#8A5CF0FF"),(300,-300,20,GOLD),(0,-60,16,RED)])], active=False),
    node("Card",[rt((0.5,0.5),(0.5,0.5),(0,0),(640,1000)), img(WHITE,56,False,shadow="#1B1A3A55")], [
        # Each end has its own banner: the screen shows one of the two labels, and each label is its
        # whole ribbon (colour, mark and words), so a win and a loss never look alike.
        node("playerWin",[rt((0.5,1),(0.5,1),(0,-80),(580,120)), img(GOLD,60,False,shadow="#B0700060")],[
            node("Shine",[rt((0.5,1),(0.5,1),(0,-14),(520,20)), img("#FFE08A99",10,False)]),
            label("Mark","★",52,WHITE,True,rt((0,0.5),(0,0.5),(70,0),(80,80)),shadow="#A0600080"),
            term(label("Words","YOU WIN!",56,WHITE,True,rt((0,0),(1,1),(20,0),(-40,0)),shadow="#A0600080"), "YouWin", True),
        ]),
        node("playerLost",[rt((0.5,1),(0.5,1),(0,-80),(580,120)), img(LOSS,60,False,shadow="#2A2E5060")],[
            label("Mark","×",60,"#C9CDEBFF",True,rt((0,0.5),(0,0.5),(70,0),(80,80))),
            term(label("Words","YOU LOST",56,WHITE,True,rt((0,0),(1,1),(20,0),(-40,0)),shadow="#1E2140A0"), "YouLost", True),
        ]),
        *fighter("player",-150,"#F08A5DFF"), *fighter("bot",150,"#5BB8E8FF"),
        label("botNameText","",26,SOFT,True,rt((0.5,1),(0.5,1),(150,-450),(260,36))),
        term(label("playerName","You",26,SOFT,True,rt((0.5,1),(0.5,1),(-150,-450),(260,36))), "You"),
        term(label("botWin","WINNER",24,GREEN,True,rt((0.5,1),(0.5,1),(150,-196),(200,34))), "Winner", True),
        term(label("botLost","DEFEATED",24,RED,True,rt((0.5,1),(0.5,1),(150,-196),(200,34))), "Defeated", True),
        stat_row("scoreText","Score",-30,BLUE,"#"),
        stat_row("starText","Stars",-120,GOLD,"★"),
        stat_row("coinText","Coins",-210,"#E8A23AFF","C"),
        # The buttons of the end sit in a row centred on the card, however many are shown.
        node("Buttons",[rt((0.5,0),(0.5,0),(0,90),(600,100)),
                        {"type":"HorizontalLayoutGroup","fields":{"spacing":24,"childAlignment":"MiddleCenter",
                         "childControlWidth":False,"childControlHeight":False,
                         "childForceExpandWidth":False,"childForceExpandHeight":False}}],[
            caption(button("homeButton", rt((0.5,0.5),(0.5,0.5),(0,0),(150,100)), "#8A93B8FF","Home",30, active=False), "Home"),
            caption(button("restartLevelButton", rt((0.5,0.5),(0.5,0.5),(0,0),(190,100)), BLUE,"Replay",32, active=False), "Replay"),
            caption(button("nextLevelButton", rt((0.5,0.5),(0.5,0.5),(0,0),(190,100)), GREEN,"Next",32, active=False), "Next"),
        ]),
    ]),
], bg="#1B1A3AB3")
write("UIEndGame", end)

# ---------------- exit confirmation
exitp = panel_root("UIExitGame","UIExitGame",{"isPopup":True}, [
    node("Window",[rt((0.5,0.5),(0.5,0.5),(0,0),(600,460)), img(WHITE,56,True,shadow="#1B1A3A55")],[
        node("HeaderBar",[rt((0,1),(1,1),(0,-70),(-48,110)), img(RED,40,False)],
             [term(label("Header","Leave the race?",44,WHITE,True,shadow="#00000040"), "LeaveRaceTitle")]),
        term(label("Message","If you leave now this level ends without a result.",30,INK,False,rt((0,0.5),(1,0.5),(0,20),(-80,130))),
             "LeaveRaceMessage"),
        caption(button("StayButton", rt((0.5,0),(0.5,0),(-130,80),(220,96)), BLUE, "Stay", 34), "Stay"),
        caption(button("LeaveButton", rt((0.5,0),(0.5,0),(130,80),(220,96)), RED, "Leave", 34), "Leave"),
    ]),
], bg="#1B1A3AB3")
write("UIExitGame", exitp)

# ---------------- booster selection
def pick(name, token, caption, x, color):
    n = skill(name, token, caption, x, color)
    n["components"][0] = rt((0.5,0.5),(0.5,0.5),(x,20),(150,150))
    # The booster's picture over its colour, the caption under it in the player's language.
    n["children"].insert(0, node("Icon",[rt((0.5,0.5),(0.5,0.5),(0,14),(92,92)), img(WHITE,0,False,sprite="Booster"+token)]))
    n["children"][1] = term(label("Caption",caption,22,WHITE,True,rt((0,0),(1,0),(0,22),(0,34)),shadow="#00000050"), token, True)
    return n
def info(name, token, x):
    """The small round button under a booster that explains it in the message box."""
    return node(name,[rt((0.5,0.5),(0.5,0.5),(x,-92),(52,52)), img("#E4E8F7FF",26,True),
                      {"type":"Button","fields":{"transition":"ColorTint","pressedColor":"#D9D9D9FF"}},
                      {"type":"UIInfoButton","fields":{"infoType":token}}],
                [label("Mark","i",32,BLUE,True)])
boost = panel_root("UIBoosters","UIBoosters",{"isPopup":True}, [
    node("Window",[rt((0.5,0.5),(0.5,0.5),(0,0),(640,620)), img(WHITE,56,True,shadow="#1B1A3A55")],[
        node("HeaderBar",[rt((0,1),(1,1),(0,-70),(-48,110)), img(BLUE,40,False)],
             [label("currentLevelText","LEVEL",48,WHITE,True,shadow="#00000040")]),
        term(label("Subtitle","Pick your boosters",30,SOFT,True,rt((0,1),(1,1),(0,-170),(0,50))), "PickBoosters"),
        pick("hintSkillButton","Clue","CLUE",-180,"#FFB930FF"),
        pick("swapSkillButton","Swap","SWAP",0,"#4F8CF0FF"),
        pick("radarSkillButton","Radar","RADAR",180,"#8A5CF0FF"),
        info("hintInfoButton","Clue",-180),
        info("swapInfoButton","Swap",0),
        info("radarInfoButton","Radar",180),
        button("playButton", rt((0.5,0),(0.5,0),(0,80),(360,110)), GREEN, "PLAY", 44),
    ]),
], bg="#1B1A3AB3")
caption(boost["children"][0]["children"][-1], "Play", True)
write("UIBoosters", boost)

# ---------------- race overlay: a screen canvas of the game scene under the panels, with what the race
# shows beside the word bar (which lies in the scene right under the race screen's header).
overlay = {"name":"RaceOverlay","layer":"UI","components":[
    {"type":"RectTransform"},
    {"type":"Canvas","fields":{"scaleMode":"ScaleWithScreenSize","referenceResolution":[720,1280],
                               "matchWidthOrHeight":0.5,"sortingOrder":-1}}],
  "children":[
    # The word preview's caption and its 3-2-1 countdown ring, above and below the previewed cubes
    # (the clue shows its caption here too). Nothing dims the scene: the canvas draws over the cubes.
    node("Preview",[stretch(), {"type":"PreviewDisplayView"}],
         [node("loadingWordText",[rt((0.5,1),(0.5,1),(0,-610),(440,96)), img("#2E2A4FE6",48,False,shadow="#00000033")],
               [label("Caption","WORD",46,WHITE,True,shadow="#00000040")], active=False),
          node("loadingSlider",[rt((0.5,1),(0.5,1),(0,-960),(136,136)),
                                img(GOLD,68,False,shadow="#00000040",type="Filled",fillMethod="Radial360",
                                    fillOrigin=2,fillClockwise=True,fillAmount=1)],
               [node("Inner",[stretch(11), img("#2E2A4FFF",57,False)])], active=False),
          node("loadingTimerText",[rt((0.5,1),(0.5,1),(0,-960),(136,136)), txt("3",64,WHITE,True)], active=False)]),
    # The caption between two words, where the bar's slots were.
    node("WordCaption",[rt((0.5,1),(0.5,1),(0,-246),(520,84)), {"type":"WordCaptionView"}],
         [node("whichWordText",[stretch(), img("#2E2A4FE6",42,False,shadow="#00000033")],
               [label("Caption","",40,WHITE,True,shadow="#00000040")], active=False)]),
    # The first level's hand says what it shows, in one line on a dark plate over the pile.
    node("Tutorial",[stretch(), {"type":"TutorialPromptView"}],
         [node("TutorialPrompt",[rt((0.5,0),(0.5,0),(0,250),(620,76)), img("#2E2A4FEE",38,False,shadow="#00000040")],
               [term(label("Caption","Drag the letters to the bar, in order",30,WHITE,True,shadow="#00000040"),
                     "DragLettersPrompt")],
               active=False)]),
    # The bonus badge beside the bar: the multiplier in a gold disc with a draining white ring.
    node("bonus",[rt((1,1),(1,1),(-62,-304),(100,100)), img(GOLD,50,False,shadow="#00000040"), {"type":"BonusBadgeView"}],
         [node("bonusRadialSlider",[stretch(), img("#FFFFFFFF",50,False,type="Filled",fillMethod="Radial360",
                                                   fillOrigin=2,fillClockwise=True,fillAmount=1)]),
          node("Inner",[stretch(9), img("#F29A1FFF",41,False)]),
          label("bonusValueText","X2",38,WHITE,True,shadow="#00000050")], active=False),
  ]}
write("RaceOverlay", overlay, PREFABS)
OUTPUT.finish()
