<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Erreur de vérification des limites</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>All solutions</source>
        <translation>Toutes les solutions</translation>
    </message>
    <message>
        <source>Find all solutions</source>
        <translation>Trouver toutes les solutions</translation>
    </message>
    <message>
        <source>Click a solution to view it</source>
        <translation>Cliquez sur une solution pour l’afficher</translation>
    </message>
    <message>
        <source>Solution list</source>
        <translation>Liste des solutions</translation>
    </message>
    <message>
        <source>Find largest set of co-existing solutions</source>
        <translation>Plus grand ensemble coexistant</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Find smallest set of covering solutions</source>
        <translation>Plus petit ensemble couvrant</translation>
    </message>
    <message>
        <source>Eight queens, and no queen attacks another</source>
        <translation>Huit dames, et aucune dame n’en attaque une autre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Eight Queens is a classic chessboard problem requiring that you place eight queens on a 
standard 8x8 chessboard with no queen threatening another.  Queens can move many 
spaces  in a vertical, horizontal, or diagonal direction.

This program uses an efficient algortihm discovered by Niklaus Wirth which finds  all 92 
solutions very rapidly. (Niklaus Wirth, Algorithms and Data Structures, 1978, 1986).    The 
program also answers two other questions:

&quot;What is the largest subset of eight queens solutions that can co-exist on the board 
without overplapping?&quot;

And &quot;What is the smallest set of solutions which can occupy every square on the board?&quot;
 
</source>
        <translation>Le problème des huit dames est un problème d’échecs classique&#xa0;: placer huit dames
sur un échiquier ordinaire de 8x8 cases sans qu’aucune n’en menace une autre. Une
dame avance d’autant de cases qu’elle veut, en colonne, en rangée ou en diagonale.

Ce programme utilise un algorithme efficace découvert par Niklaus Wirth, qui trouve
très rapidement les 92 solutions (Niklaus Wirth, Algorithms and Data Structures,
1978, 1986). Le programme répond aussi à deux autres questions&#xa0;:

«&#xa0;Quel est le plus grand ensemble de solutions qui peuvent coexister sur l’échiquier
sans se chevaucher&#xa0;?&#xa0;»

Et «&#xa0;Quel est le plus petit ensemble de solutions qui occupe toutes les cases&#xa0;?&#xa0;»
 
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 solution shares no square: %1</source>
        <translation>1 solution sans case commune&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 solutions share no square: %2</source>
        <translation>%1 solutions sans case commune&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 solutions listed</source>
        <translation>%1 solutions listées</translation>
    </message>
    <message>
        <source>%1 solutions cover the board: %2</source>
        <translation>%1 solutions couvrent l’échiquier&#xa0;: %2</translation>
    </message>
    <message>
        <source>No search is running</source>
        <translation>Aucune recherche en cours</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Best so far: %1 solutions</source>
        <translation>Meilleur résultat jusqu’ici&#xa0;: %1 solutions</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Recherche arrêtée</translation>
    </message>
    <message>
        <source>Search complete</source>
        <translation>Recherche terminée</translation>
    </message>
    <message>
        <source>Search stopped. Best so far, %1</source>
        <translation>Recherche arrêtée. Meilleur résultat jusqu’ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Search complete: %1</source>
        <translation>Recherche terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: each solution gives the row of its queen in columns 1 to 8</source>
        <translation>%1&#xa0;: chaque solution donne la rangée de sa dame dans les colonnes 1 à 8</translation>
    </message>
    <message>
        <source>solution %1: rows %2</source>
        <translation>solution %1&#xa0;: rangées %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>column %1, row %2, empty</source>
        <translation>colonne %1, rangée %2, vide</translation>
    </message>
    <message>
        <source>column %1, row %2, solution %3</source>
        <translation>colonne %1, rangée %2, solution %3</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best set</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source> fits</source>
        <translation> entre</translation>
    </message>
    <message>
        <source>Rows by column</source>
        <translation>Rangées par colonne</translation>
    </message>
</context>
</TS>
